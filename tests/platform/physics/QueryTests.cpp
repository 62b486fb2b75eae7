// Ray, sphere and box casts and sphere overlaps: what they hit, in which order, through which
// filters, and that bad arguments find nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "PhysicsTestKit.h"

namespace platform::physics::testing {
namespace {

using ::testing::ElementsAre;
using testing::PhysicsWorld;

constexpr float Eps = 1e-3f;
// Starts at the origin with a unit direction along z, so a hit's distance and the z of its point
// are the same number.
const Ray Forward{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};

// Keeps the order of the hits, because the tests compare it with ElementsAre, which checks order
// as well as content.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits)
        out.push_back(h.collider->Name());
    return out;
}

// One target shape centred at z 10 and the distance at which the forward ray must meet it.
struct ShapeCase {
    const char* name;
    int kind;  // 0 box, 1 sphere, 2 capsule lying along x
    float expectedDistance;
};

class RayAgainstShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RayAgainstShape, ReportsPointNormalDistanceAndColliderOfTheNearestSurface) {
    PhysicsWorld w;
    engine::GameObject& go = w.Object("Target", glm::vec3(0, 0, 10));
    Collider* c = nullptr;
    if (GetParam().kind == 0) {
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize(glm::vec3(2.0f));
        c = &box;
    } else if (GetParam().kind == 1) {
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.SetRadius(1.5f);
        c = &sphere;
    } else {
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(4.0f);
        // Direction 0 lays the capsule's axis along x, so the ray meets its side at 10 - 0.5 =
        // 9.5. Lying along z, its cap would be met at 10 - 4 / 2 = 8 instead.
        capsule.SetDirection(0);
        c = &capsule;
    }
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_NEAR(hit.distance, GetParam().expectedDistance, Eps);
    EXPECT_NEAR(hit.point.z, GetParam().expectedDistance, Eps);
    EXPECT_NEAR(hit.normal.z, -1.0f, Eps);
    EXPECT_EQ(hit.collider, c);
    // Without a Rigidbody the hit reports the collider's own transform and a null body.
    EXPECT_EQ(hit.transform, &go.GetTransform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(w.Physics().Raycast(Forward, GetParam().expectedDistance - 0.01f)) << "too short a ray";
}

// The expected distance is the centre at z 10 less the half extent facing the ray: 10 - 2 / 2 = 9
// for the box, 10 - 1.5 = 8.5 for the sphere and 10 - 0.5 = 9.5 for the capsule.
INSTANTIATE_TEST_SUITE_P(Shapes, RayAgainstShape,
                         ::testing::Values(ShapeCase{"Box", 0, 9.0f}, ShapeCase{"Sphere", 1, 8.5f},
                                           ShapeCase{"Capsule", 2, 9.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, SeesObjectsOnTheirOwnLayersOnlyThroughAMaskThatHoldsThem) {
    // Objects on layers other than Default still have to be found: a ray with the wrong filter
    // groups finds nothing at all.
    PhysicsWorld w;
    auto& enemy = w.Box("Enemy", glm::vec3(0, 0, 5));
    auto& ground = w.Box("Ground", glm::vec3(0, 0, 8));
    auto& layers = w.World().Layers();
    // The layers change after the colliders have been built, so the queries below also show that a
    // later layer change reaches the scene.
    enemy.GetGameObject().SetLayer(layers.NameToLayer("Enemy"));
    ground.GetGameObject().SetLayer(layers.NameToLayer("Ground"));
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit, Infinity, layers.GetMask({"Enemy"})));
    EXPECT_EQ(hit.collider, &enemy);
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit, Infinity, layers.GetMask({"Ground"})));
    EXPECT_EQ(hit.collider, &ground);
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.collider, &enemy);
    // Both boxes have left the Default layer, so a mask of that layer alone has nothing to find.
    EXPECT_FALSE(w.Physics().Raycast(Forward, hit, Infinity, layers.GetMask({"Default"})));
    enemy.GetGameObject().SetLayer(2);  // "Ignore Raycast": out of the default mask
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.collider, &ground);
}

// Pairs the scene-wide trigger setting with the choice made for one query; expected names the
// first object the ray must report.
struct TriggerCase {
    const char* name;
    bool global;
    QueryTriggerInteraction interaction;
    const char* expected;
};

class RayThroughTrigger : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(RayThroughTrigger, StopsAtTheTriggerOnlyWhenTriggersCount) {
    PhysicsWorld w;
    w.Box("Trigger", glm::vec3(0, 0, 3), glm::vec3(1.0f), true);
    w.Box("Wall", glm::vec3(0, 0, 6));
    w.Physics().SetQueriesHitTriggers(GetParam().global);
    RaycastHit hit;
    // The trigger's near face is at z 2.5 and the wall's at z 5.5, so the name of the hit tells
    // whether the trigger counted.
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit, Infinity, DefaultRaycastLayers, GetParam().interaction));
    EXPECT_EQ(hit.collider->Name(), GetParam().expected);
    EXPECT_EQ(Names(w.Physics().RaycastAll(Forward, Infinity, DefaultRaycastLayers, GetParam().interaction))
                  .front(),
              GetParam().expected);
    std::array<Collider*, 4> buffer{};
    // The small sphere lies wholly inside the trigger and far from the wall, so the count is 1
    // when triggers count and 0 when they do not.
    const std::size_t n = w.Physics().OverlapSphereNonAlloc(glm::vec3(0, 0, 3), 0.2f, buffer, AllLayers,
                                                            GetParam().interaction);
    EXPECT_EQ(n, std::string(GetParam().expected) == "Trigger" ? 1u : 0u);
}

// UseGlobal follows the scene setting. The last two cases set the global flag to the opposite of
// what the query asks, so they pass only if Ignore and Collide override it.
INSTANTIATE_TEST_SUITE_P(
    Interactions, RayThroughTrigger,
    ::testing::Values(TriggerCase{"GlobalOn", true, QueryTriggerInteraction::UseGlobal, "Trigger"},
                      TriggerCase{"GlobalOff", false, QueryTriggerInteraction::UseGlobal, "Wall"},
                      TriggerCase{"Ignore", true, QueryTriggerInteraction::Ignore, "Wall"},
                      TriggerCase{"Collide", false, QueryTriggerInteraction::Collide, "Trigger"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both twins have their near face at z 3.5, so distance cannot separate them and the instance id
// decides. Far is created first yet comes last, which shows that distance is compared before the
// id.
TEST(Raycast, AllHitsComeByDistanceThenByInstanceIdAndTheClosestTieGoesToTheLowerId) {
    PhysicsWorld w;
    w.Box("Far", glm::vec3(0, 0, 9));
    auto& first = w.Box("TwinA", glm::vec3(0, 0, 4));
    w.Box("TwinB", glm::vec3(0, 0, 4));
    w.Box("Near", glm::vec3(0, 0, 2));
    EXPECT_THAT(Names(w.Physics().RaycastAll(Forward)), ElementsAre("Near", "TwinA", "TwinB", "Far"));
    first.SetEnabled(false);
    first.SetEnabled(true);  // rejoins the broadphase last: the order must not follow it
    // With Near gone the twins are the closest colliders, so the single-hit query has to break the
    // tie by itself.
    w.World().Find("Near")->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.collider->Name(), "TwinA");
    // The limit of 5 keeps the twins at 3.5 and drops Far, whose near face is at 8.5.
    EXPECT_THAT(Names(w.Physics().RaycastAll(Forward, 5.0f)), ElementsAre("TwinA", "TwinB"));
}

// Around spans -2 to 2 on every axis and so encloses the ray's origin. The ray must pass out
// through it and report the wall at 5.5.
TEST(Raycast, IgnoresTheColliderItStartsInsideAndCollidersThatLeftTheScene) {
    PhysicsWorld w;
    auto& around = w.Box("Around", glm::vec3(0), glm::vec3(4.0f));
    auto& wall = w.Box("Wall", glm::vec3(0, 0, 6));
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.collider, &wall);
    wall.SetEnabled(false);
    EXPECT_FALSE(w.Physics().Raycast(Forward));
    wall.SetEnabled(true);
    EXPECT_TRUE(w.Physics().Raycast(Forward));
    w.World().Destroy(wall.GetGameObject());
    EXPECT_FALSE(w.Physics().Raycast(Forward)) << "a destroyed collider is not hit, even before the sweep";
    // Runs the deferred removal, after which the query must still find nothing and must not touch
    // the destroyed collider.
    w.Step();
    EXPECT_FALSE(w.Physics().Raycast(Forward));
    (void)around;
}

// The wall stands in the path of the forward casts, so a false result comes from the bad argument
// and not from an empty scene. Bad means a zero direction, NaN anywhere, a negative length, radius
// or extent, or a quaternion of length zero.
TEST(Queries, BadArgumentsFindNothing) {
    PhysicsWorld w;
    w.Box("Wall", glm::vec3(0, 0, 5));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PhysicsScene& p = w.Physics();
    RaycastHit hit;
    EXPECT_FALSE(p.Raycast(Ray{glm::vec3(0), glm::vec3(0)}, hit));
    EXPECT_FALSE(p.Raycast(Ray{glm::vec3(nan, 0, 0), glm::vec3(0, 0, 1)}, hit));
    EXPECT_FALSE(p.Raycast(Ray{glm::vec3(0), glm::vec3(0, nan, 1)}, hit));
    EXPECT_FALSE(p.Raycast(Forward, hit, -1.0f));
    EXPECT_FALSE(p.Raycast(Forward, hit, nan));
    EXPECT_TRUE(p.RaycastAll(Ray{glm::vec3(0), glm::vec3(0)}).empty());
    EXPECT_FALSE(p.SphereCast(Forward, -1.0f, hit));
    EXPECT_FALSE(p.SphereCast(Forward, nan, hit));
    // A maximum distance of zero also finds nothing, although the radius is valid.
    EXPECT_FALSE(p.SphereCast(Forward, 0.5f, hit, 0.0f));
    EXPECT_FALSE(p.BoxCast(glm::vec3(0), glm::vec3(-1), glm::vec3(0, 0, 1), hit));
    EXPECT_FALSE(p.BoxCast(glm::vec3(0), glm::vec3(1), glm::vec3(0, 0, 1), hit, glm::quat(0, 0, 0, 0)));
    EXPECT_FALSE(p.CheckSphere(glm::vec3(0, 0, 5), -1.0f));
    EXPECT_FALSE(p.CheckSphere(glm::vec3(nan), 1.0f));
    EXPECT_TRUE(p.OverlapSphere(glm::vec3(0, 0, 5), nan).empty());
    // Infinity is the one non-finite length that is accepted; a check that refused every
    // non-finite number would break unlimited rays.
    EXPECT_TRUE(p.Raycast(Forward, hit, std::numeric_limits<float>::infinity())) << "unlimited still works";
}

// Start reaches only 0.25 from the origin, so the sphere of radius 0.5 overlaps it before moving
// and must leave it out. The distance is the travel of the sphere's centre, not the distance to
// the contact point.
TEST(SphereCast, ReportsHowFarTheSphereTravelsAndSkipsWhatItStartsIn) {
    PhysicsWorld w;
    w.Box("Start", glm::vec3(0), glm::vec3(0.5f));
    w.Box("Side", glm::vec3(0.8f, 0, 3));  // off the ray's line, within the sphere's reach
    w.Box("Wall", glm::vec3(0, 0, 8));
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().SphereCast(Forward, 0.5f, hit));
    // At x 0 the centre is 0.3 to the side of the box's edge, so contact comes sqrt(0.25 - 0.09) =
    // 0.4 before z 2.5, at 2.1.
    EXPECT_EQ(hit.collider->Name(), "Side");
    // The sphere meets the box's near edge (x 0.3, z 2.5) at z 2.1; swept shapes see box edges
    // rounded by the collision margin, so a little later.
    EXPECT_NEAR(hit.distance, 2.1f, 0.025f);
    EXPECT_THAT(Names(w.Physics().SphereCastAll(Forward, 0.5f)), ElementsAre("Side", "Wall"));
    const auto all = w.Physics().SphereCastAll(Forward, 0.5f);
    // The wall's near face is at z 7.5, and the centre stops one radius earlier, at 7.0.
    EXPECT_NEAR(all[1].distance, 7.0f, 0.02f);
    EXPECT_NEAR(all[1].normal.z, -1.0f, 0.01f);
    EXPECT_FALSE(w.Physics().Raycast(Forward, hit, 2.5f)) << "the thin ray passes the side box";
}

TEST(BoxCast, FindsTheFirstObjectBelowAlongTheDownAxis) {
    PhysicsWorld w;
    auto& player = w.Object("Player", glm::vec3(0.4f, -6, 0)).AddComponent<CapsuleCollider>();
    player.GetGameObject().SetTag("Player");
    w.Box("Floor", glm::vec3(0, -8, 0), glm::vec3(10, 1, 10));
    RaycastHit hit;
    // The second argument holds half extents: the box's underside starts at y -0.5 and the
    // capsule's top is at y -5, which gives 4.5. The player's axis at x 0.4 is still under the
    // box, so its top is what gets touched. The floor's top at -7.5 would be met only after 7.
    ASSERT_TRUE(w.Physics().BoxCast(glm::vec3(0), glm::vec3(0.5f), glm::vec3(0, -1, 0), hit,
                                    glm::quat(1, 0, 0, 0), 10.0f));
    EXPECT_TRUE(hit.collider->CompareTag("Player"));
    EXPECT_NEAR(hit.distance, 4.5f, 0.02f);
    // The same cast limited to 4 ends 0.5 above the capsule.
    EXPECT_FALSE(w.Physics().BoxCast(glm::vec3(0), glm::vec3(0.5f), glm::vec3(0, -1, 0), hit,
                                     glm::quat(1, 0, 0, 0), 4.0f));
}

// The query sphere of radius 2 reaches C and A, whose surfaces start at 1.5, and B, whose
// underside is at y 1.1. Far starts at y 9.5 and stays out. The expected order C, A, B is that of
// creation, not of name or distance.
TEST(Overlap, ReportsTouchingCollidersInInstanceIdOrderIntoTheCallersBuffer) {
    PhysicsWorld w;
    w.Sphere("C", glm::vec3(2, 0, 0));
    w.Sphere("A", glm::vec3(-2, 0, 0));
    w.Box("B", glm::vec3(0, 1.6f, 0));
    w.Box("Far", glm::vec3(0, 10, 0));
    std::vector<std::string> names;
    for (Collider* c : w.Physics().OverlapSphere(glm::vec3(0), 2.0f))
        names.push_back(c->Name());
    EXPECT_THAT(names, ElementsAre("C", "A", "B"));
    std::array<Collider*, 2> buffer{};
    // Three colliders match but the buffer holds two, so the result is the number written, not the
    // number found, and the lowest ids are the ones kept.
    ASSERT_EQ(w.Physics().OverlapSphereNonAlloc(glm::vec3(0), 2.0f, buffer), 2u);
    EXPECT_EQ(buffer[0]->Name(), "C");
    EXPECT_EQ(buffer[1]->Name(), "A");
    // Far's underside is at y 9.5: this sphere reaches up to 9.6 and touches it, while the next
    // one ends at 9.4 and misses.
    EXPECT_TRUE(w.Physics().CheckSphere(glm::vec3(0, 9, 0), 0.6f));
    EXPECT_FALSE(w.Physics().CheckSphere(glm::vec3(0, 8, 0), 1.4f));
    auto& layers = w.World().Layers();
    w.World().Find("B")->SetLayer(layers.NameToLayer("Ground"));
    // The layer filter applies before the buffer fills, so B, third in the unfiltered order, now
    // takes the first slot.
    EXPECT_EQ(w.Physics().OverlapSphereNonAlloc(glm::vec3(0), 2.0f, buffer, layers.GetMask({"Ground"})), 1u);
    EXPECT_EQ(buffer[0]->Name(), "B");
}

TEST(Colliders, FollowTheirTransformsScaleAndCenterAfterASync) {
    PhysicsWorld w;
    auto& box = w.Box("Box", glm::vec3(0, 0, 10));
    box.GetTransform().SetLocalScale(glm::vec3(4.0f));
    // No step has run since the scale changed, so the sync has to carry it over. The half extent
    // becomes 0.5 * 4 = 2, which puts the near face at z 8.
    w.Physics().SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_NEAR(hit.distance, 8.0f, Eps);
    box.GetTransform().SetPosition(glm::vec3(0, 0, 20));
    // The offset becomes -4 in world units, so the box is centred at z 16 and its near face is at
    // 14.
    box.SetCenter(glm::vec3(0, 0, -1));  // local: scaled by 4
    w.Step();
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_NEAR(hit.distance, 14.0f, Eps);
    // The size is local too: 2 * 4 = 8, half of it is 4, and 16 - 4 = 12. Neither a step nor a
    // sync comes before the next ray.
    box.SetSize(glm::vec3(2.0f));
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_NEAR(hit.distance, 12.0f, Eps) << "a new size counts at once";
    EXPECT_THROW(box.SetSize(glm::vec3(-1.0f)), std::invalid_argument);
    EXPECT_THROW(box.SetCenter(glm::vec3(std::nanf(""))), std::invalid_argument);
}

// A hit on a part of a body names the part as the collider, but gives the body and the body's
// transform, so a caller can act on the whole object.
TEST(Colliders, OfABodyAnswerWithTheBodyAndItsTransform) {
    PhysicsWorld w;
    engine::GameObject& root = w.Object("Crate", glm::vec3(0, 0, 10));
    auto& body = root.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    engine::GameObject& part = w.Object("Lid", glm::vec3(0, 0, 8), &root.GetTransform());
    auto& lid = part.AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.collider, &lid);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.transform, &root.GetTransform());
    EXPECT_EQ(lid.AttachedRigidbody(), &body);
    EXPECT_NEAR(hit.distance, 7.5f, Eps);
    // The lid is centred at world z 8, so its near face moves from 7.5 to 8 - 1.5 = 6.5.
    lid.SetSize(glm::vec3(3.0f));  // a part of a body changes size: the body's shape follows
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_NEAR(hit.distance, 6.5f, Eps);
    // The collider stays enabled when its body is disabled, so it must remain hittable and go back
    // to reporting its own transform.
    body.SetEnabled(false);  // the lid is static geometry again
    EXPECT_EQ(lid.AttachedRigidbody(), nullptr);
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &part.GetTransform());
}

}  // namespace
}  // namespace platform::physics::testing

namespace platform::physics::testing {
namespace {

// Lines up along the ray a box without depth, a sphere and a capsule of zero size, a mirrored box
// and a body that gets a NaN position. One bad shape or pose must not spoil the queries for the
// others.
TEST(Colliders, DegenerateShapesAndBrokenPosesNeitherCrashNorPoisonTheScene) {
    PhysicsWorld w;
    w.Box("Flat", glm::vec3(0, 0, 5), glm::vec3(2, 2, 0));
    w.Sphere("Point", glm::vec3(0, 0, 7), 0.0f);
    auto& capsule = w.Object("Stub", glm::vec3(0, 0, 9)).AddComponent<CapsuleCollider>();
    capsule.SetHeight(0.0f);
    capsule.SetRadius(0.0f);
    auto& mirrored = w.Box("Mirrored", glm::vec3(0, 0, 12));
    mirrored.GetTransform().SetLocalScale(glm::vec3(-2, -2, -2));
    auto& lost = w.Box("Lost", glm::vec3(0, 0, 20));
    auto& body = lost.GetGameObject().AddComponent<Rigidbody>();
    // Gives the body one good step first, so there is a last valid pose to fall back on.
    w.Step();
    lost.GetTransform().SetPosition(glm::vec3(std::numeric_limits<float>::quiet_NaN()));
    w.Step(5);
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Forward, hit));
    EXPECT_EQ(hit.collider->Name(), "Flat");
    const auto all = w.Physics().RaycastAll(Forward);
    ASSERT_FALSE(all.empty());
    // Six steps of free fall lower the body by only about 0.08, well within its half height of
    // 0.5, so the ray at y 0 still meets it.
    EXPECT_EQ(all.back().collider->Name(), "Lost") << "the body stays where it last was";
    // The ray starts at z 10, beyond the flat and zero-sized shapes. The mirrored box has a half
    // extent of 0.5 * 2 = 1, so its near face is at z 11.
    EXPECT_NEAR(w.Physics().RaycastAll(Ray{glm::vec3(0, 0, 10), glm::vec3(0, 0, 1)}).front().distance, 1.0f,
                Eps)
        << "a negative scale grows the box as its size";
    EXPECT_TRUE(std::isfinite(body.Velocity().y));
    // The results are not compared; these calls only have to return with the degenerate shapes in
    // their range.
    w.Physics().OverlapSphere(glm::vec3(0, 0, 7), 1.0f);
    w.Physics().SphereCastAll(Forward, 0.25f);
}

}  // namespace
}  // namespace platform::physics::testing

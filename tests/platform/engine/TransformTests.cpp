// Transforms: Euler conventions, world and local poses through a hierarchy, re-parenting with and
// without keeping the world pose, directions, look-at and point conversions; hierarchy order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine_testkit/TestWorld.h"

namespace platform::engine::testing {
namespace {

using testing::TestWorld;

// The largest distance Near accepts by default. Comparisons of angles read back from a quaternion
// pass a looser 1e-3 of their own, as those values are degrees.
constexpr float Eps = 1e-4f;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = Eps) {
    // Measures the length of the difference, so eps bounds the error of the three axes together. A
    // NaN in either vector makes the comparison false and the check fails.
    if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

// Same rotation (q and -q are one rotation).
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so this tolerance lets about 1.6 degrees through. It tells turns apart but is no measure of
    // precision.
    if (std::fabs(std::fabs(glm::dot(a, b)) - 1.0f) <= 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ, dot = " << glm::dot(a, b);
}

// One rotation in degrees and the two axes it must produce. Two axes are enough to pin a rotation,
// since the third follows from them.
struct EulerCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    glm::vec3 euler;
    glm::vec3 forward;  // where the rotation takes +z
    glm::vec3 up;       // where it takes +y
};

class EngineEulerConvention : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EngineEulerConvention, MatchesTheAuthoringConvention) {
    const auto& c = GetParam();
    const glm::quat q = EulerToQuat(c.euler);
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward));
    EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), c.up));
    // Reading the angles back gives the same rotation, each angle in [0, 360).
    const glm::vec3 back = QuatToEuler(q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f);
        EXPECT_LT(back[i], 360.0f);
    }
    // Compares rotations, not angles, because the input angles need not come back: 450 cannot, and
    // at a pitch of 90 or -90 yaw and roll turn about the same line, so many triples mean one
    // rotation.
    EXPECT_TRUE(SameRotation(EulerToQuat(back), q));
}

// YawAppliedAfterPitch is the case that fixes the order. A pitch of 30 takes +z to (0, -0.5,
// 0.866), then a yaw of 90 carries the z part over to x, giving (0.866, -0.5, 0). With the yaw
// first, +z would land on +x, which a pitch about x leaves alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineEulerConvention,
    ::testing::Values(EulerCase{"Identity", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                      EulerCase{"YawRight", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
                      EulerCase{"PitchDown", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
                      EulerCase{"RollLeft", {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
                      EulerCase{"StraightUp", {-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                      EulerCase{
                          "YawAppliedAfterPitch", {30, 90, 0}, {0.8660254f, -0.5f, 0}, {0.5f, 0.8660254f, 0}},
                      EulerCase{"YawLeft", {0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
                      EulerCase{"MoreThanATurn", {0, 450, 0}, {1, 0, 0}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the angles themselves must return, which works because both pitches, 0 and 10, are far from
// the poles where yaw and roll blend. A negative angle comes back as its positive equivalent: -90
// reads as 270.
TEST(EngineEulerAngles, ReadBackInZeroTo360) {
    EXPECT_TRUE(Near(QuatToEuler(EulerToQuat({0, -90, 0})), {0, 270, 0}, 1e-3f));
    EXPECT_TRUE(Near(QuatToEuler(EulerToQuat({10, 20, 30})), {10, 20, 30}, 1e-3f));
}

class EngineTransforms : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so objects, sibling indexes and log entries
    // never carry over. The dot reaches the kit's helpers, the arrow the World itself.
    TestWorld w;
};

TEST_F(EngineTransforms, WorldPoseComposesThroughParents) {
    Transform& parent = w.Create("parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = w.Create("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});

    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));  // one unit forward, scaled by 2, turned right
    EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));

    child.SetPosition({10, 5, 0});  // world position, stored relative to the parent
    EXPECT_TRUE(Near(child.Position(), {10, 5, 0}));
    // The world offset from the parent is (0, 5, 0). Undoing the yaw leaves y alone, and dividing
    // by the parent's scale of 2 gives 2.5.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 2.5f, 0}));

    child.SetRotation(EulerToQuat({0, 0, 0}));
    // World rotation is the parent's times the local one, so facing world +z under a parent yawed
    // by 90 needs a local yaw of -90.
    EXPECT_TRUE(SameRotation(child.LocalRotation(), EulerToQuat({0, -90, 0})));
}

TEST_F(EngineTransforms, PointAndDirectionConversionsRoundTrip) {
    Transform& a = w.Create("a").GetTransform();
    a.SetLocalPosition({1, 2, 3});
    a.SetLocalEulerAngles({20, 40, 60});
    // An uneven scale above a rotated child gives a combined matrix with shear. The round trips
    // below hold only if the inverse undoes the whole chain in reverse order; undoing one merged
    // position, rotation and scale would not do.
    a.SetLocalScale({1, 2, 3});
    Transform& b = w.Create("b", &a).GetTransform();
    b.SetLocalPosition({-4, 5, 6});
    b.SetLocalEulerAngles({5, 10, 15});
    const glm::vec3 p(0.5f, -1.5f, 2.0f);
    EXPECT_TRUE(Near(b.InverseTransformPoint(b.TransformPoint(p)), p));
    EXPECT_TRUE(Near(b.InverseTransformDirection(b.TransformDirection(p)), p));
    EXPECT_TRUE(Near(b.InverseTransformVector(b.TransformVector(p)), p));
    EXPECT_TRUE(Near(b.TransformPoint({0, 0, 0}), b.Position()));
    EXPECT_NEAR(glm::length(b.TransformDirection({0, 0, 1})), 1.0f, Eps) << "directions ignore scale";
    // The fourth component is 1, so the translation takes part in the product; with 0 an error in
    // it would go unnoticed.
    EXPECT_TRUE(Near(glm::vec3(b.LocalToWorldMatrix() * b.WorldToLocalMatrix() * glm::vec4(p, 1)), p));
}

TEST_F(EngineTransforms, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform& parent = w.Create("parent").GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 180, 0});
    // Position, turn and uneven scale all differ from the identity, so keeping the world pose and
    // keeping the local values lead to clearly different results.
    parent.SetLocalScale({2, 1, 1});

    Transform& kept = w.Create("kept").GetTransform();
    kept.SetPosition({1, 1, 1});
    kept.SetEulerAngles({0, 45, 0});
    ASSERT_TRUE(kept.SetParent(&parent, true));
    EXPECT_TRUE(Near(kept.Position(), {1, 1, 1}));
    EXPECT_TRUE(SameRotation(kept.Rotation(), EulerToQuat({0, 45, 0})));
    EXPECT_TRUE(Near(kept.LossyScale(), {1, 1, 1}));

    Transform& local = w.Create("local").GetTransform();
    local.SetPosition({1, 1, 1});
    ASSERT_TRUE(local.SetParent(&parent, false));
    EXPECT_TRUE(Near(local.LocalPosition(), {1, 1, 1}));
    // The local (1, 1, 1) is scaled to (2, 1, 1), turned by 180 degrees to (-2, 1, -1) and moved
    // by 5 along x, which gives (3, 1, -1).
    EXPECT_TRUE(Near(local.Position(), {3, 1, -1}));

    // The second argument is left out, which must mean that the world pose is kept. Under the
    // parent the local position was (2, 1, -1), so keeping local values would have moved the
    // object there.
    ASSERT_TRUE(kept.SetParent(nullptr));
    EXPECT_TRUE(Near(kept.Position(), {1, 1, 1}));
    EXPECT_EQ(kept.Parent(), nullptr);
}

TEST_F(EngineTransforms, LookAtTurnsForwardToTheTarget) {
    Transform& t = w.Create("t").GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt(glm::vec3(1, 0, 5));
    EXPECT_TRUE(Near(t.Forward(), {0, 0, 1}));
    t.LookAt(glm::vec3(-3, 0, 1));
    EXPECT_TRUE(Near(t.Forward(), {-1, 0, 0}));
    EXPECT_TRUE(Near(t.Up(), {0, 1, 0}));
    // Right is up cross forward: +y cross -x is +z. A swapped order would give -z, mirroring the
    // object.
    EXPECT_TRUE(Near(t.Right(), {0, 0, 1}));
    t.LookAt(glm::vec3(1, 10, 1));  // straight up: no usable up vector, still faces the target
    EXPECT_TRUE(Near(t.Forward(), {0, 1, 0}));
    // Taken while the object faces straight up, so a LookAt that fell back to the identity for a
    // zero-length direction would be noticed.
    const glm::quat before = t.Rotation();
    t.LookAt(t.Position());  // its own position: no change
    EXPECT_TRUE(SameRotation(t.Rotation(), before));
}

TEST_F(EngineTransforms, TranslateAndRotateInOwnOrWorldAxes) {
    Transform& t = w.Create("t").GetTransform();
    t.SetEulerAngles({0, 90, 0});
    t.Translate({0, 0, 2});  // own forward is world +x
    EXPECT_TRUE(Near(t.Position(), {2, 0, 0}));
    t.Translate({0, 0, 2}, Space::World);
    EXPECT_TRUE(Near(t.Position(), {2, 0, 2}));
    // The order of multiplication matters here: a turn about world x would leave the present
    // forward, +x, where it is, while the own-axis turn takes it down.
    t.Rotate({90, 0, 0});  // pitch about its own right axis (world -z)
    EXPECT_TRUE(Near(t.Forward(), {0, -1, 0}));
    // After the pitch the object's own up points along world +x, so a yaw about that axis would
    // swing forward away from straight down. Only the world axis gives the result below.
    t.Rotate({0, 90, 0}, Space::World);
    EXPECT_TRUE(Near(t.Forward(), {0, -1, 0}));  // yaw about world up leaves straight down as it is
}

TEST_F(EngineTransforms, SiblingOrderAndPaths) {
    Transform& root = w.Create("root").GetTransform();
    Transform& a = w.Create("a", &root).GetTransform();
    Transform& b = w.Create("b", &root).GetTransform();
    Transform& c = w.Create("c", &root).GetTransform();
    w.Create("deep", &b);
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    // The order goes from a, b, c to c, a, b. The later move of a to the end then makes it c, b,
    // a.
    c.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &c);
    EXPECT_EQ(&root.GetChild(1), &a);
    a.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    EXPECT_EQ(root.Find("b/deep")->GetGameObject().Name(), "deep");
    EXPECT_EQ(root.Find("deep"), nullptr) << "a path names direct children, level by level";
    EXPECT_EQ(root.Find("b/missing"), nullptr);
    // Three children make 0 to 2 the valid indexes, so 3 is the first one outside. A bad index
    // throws, while an unknown path gives null.
    EXPECT_THROW(root.GetChild(3), std::out_of_range);

    GameObject& other = w.Create("other");
    EXPECT_EQ(other.GetTransform().GetSiblingIndex(), 1) << "root objects are ordered in their scene";
    EXPECT_EQ(w->ActiveScene().GetRootGameObjects().front(), &root.GetGameObject());
}

TEST_F(EngineTransforms, AnObjectCannotBecomeItsOwnAncestor) {
    Transform& root = w.Create("root").GetTransform();
    Transform& child = w.Create("child", &root).GetTransform();
    // Both cycles are tried, through a descendant and onto itself. A refusal returns false and
    // must leave both parent links as they were, since a cycle would trap any walk up the parents.
    EXPECT_FALSE(root.SetParent(&child));
    EXPECT_FALSE(root.SetParent(&root));
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    // Matches part of the message's text, so rewording the engine's error means changing it here
    // too.
    EXPECT_TRUE(w.Log().Contains("child of its own descendant", EngineLog::Level::Error));
}

TEST_F(EngineTransforms, ActivityFollowsTheHierarchy) {
    GameObject& root = w.Create("root");
    GameObject& mid = w.Create("mid", &root.GetTransform());
    GameObject& leaf = w.Create("leaf", &mid.GetTransform());
    // Switches off one flag in the middle: the leaf keeps its own flag on but becomes inactive
    // through its parent.
    mid.SetActive(false);
    EXPECT_TRUE(root.ActiveInHierarchy());
    EXPECT_FALSE(mid.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveSelf());
    // Moving the leaf out from under the inactive object must update its effective state at once,
    // with no SetActive call and no frame stepped.
    leaf.GetTransform().SetParent(&root.GetTransform());
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    root.SetActive(true);
    // Switching the root off and on must not write to the flags below it, so mid stays off by its
    // own flag while the leaf follows the root again.
    EXPECT_FALSE(mid.ActiveInHierarchy()) << "its own flag stays off";
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

TEST_F(EngineTransforms, LayersAreCheckedAndNamed) {
    GameObject& go = w.Create("go");
    EXPECT_EQ(go.Layer(), 0);
    go.SetLayer(w->Layers().NameToLayer("Enemy"));
    EXPECT_EQ(w->Layers().LayerToName(go.Layer()), "Enemy");
    // Layers run from 0 to 31, and the checks sit just outside both ends. As -1 is also the answer
    // for an unknown name, passing a failed lookup straight to SetLayer throws.
    EXPECT_THROW(go.SetLayer(32), std::out_of_range);
    EXPECT_THROW(go.SetLayer(-1), std::out_of_range);
    EXPECT_EQ(w->Layers().NameToLayer("NoSuchLayer"), -1);
    // The unknown name "Nope" must neither throw nor spoil the bits of the names that do exist.
    const LayerMask mask = w->Layers().GetMask({"Default", "Ground", "Enemy", "Nope"});
    EXPECT_TRUE(LayerTable::InMask(mask, 0));
    EXPECT_TRUE(LayerTable::InMask(mask, w->Layers().NameToLayer("Ground")));
    EXPECT_FALSE(LayerTable::InMask(mask, w->Layers().NameToLayer("Player")));
    // Checks only that the names exist, not their numbers, so layers may be reordered without
    // breaking this loop.
    for (const char* name :
         {"Default", "Ground", "CrouchArea", "Enemy", "IgnoreCamera", "Player", "TransparentFX",
          "Ignore Raycast", "Water", "UI", "IgnoreBullets", "Projectile", "IgnorePlayerCollision", "PickUps"})
        EXPECT_GE(w->Layers().NameToLayer(name), 0) << name;
}

}  // namespace
}  // namespace platform::engine::testing

// Bodies: gravity, the four force modes, explosions with their upward modifier, constraints,
// kinematic moves, and Transform changes that reach the simulation (no snapping back).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "PhysicsTestKit.h"

namespace platform::physics::testing {
namespace {

using testing::PhysicsWorld;

// Plain pointers into the world, which owns both; they hold only while the ball's object exists.
struct Ball {
    engine::GameObject* go;
    Rigidbody* body;
};

// The body is added before the collider, so the sphere joins a body that already exists. The
// opposite order has its own test further down.
Ball MakeBall(PhysicsWorld& w, const glm::vec3& at, float mass = 1.0f, bool gravity = true) {
    engine::GameObject& go = w.Object("Ball", at);
    auto& body = go.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(gravity);
    go.AddComponent<SphereCollider>();
    return Ball{&go, &body};
}

TEST(Rigidbody, FallsUnderGravityAndTheTransformFollowsEveryStep) {
    PhysicsWorld w;
    Ball ball = MakeBall(w, glm::vec3(0, 100, 0));
    Ball floating = MakeBall(w, glm::vec3(10, 100, 0), 1.0f, false);
    w.Step(50);  // one second of 0.02 s steps
    // Semi-implicit Euler: y drops by g dt^2 n (n + 1) / 2 after n steps.
    EXPECT_NEAR(ball.go->GetTransform().Position().y, 100.0f - 9.81f * 0.0004f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(ball.body->Velocity().y, -9.81f, 1e-3f);
    EXPECT_FLOAT_EQ(floating.go->GetTransform().Position().y, 100.0f);
    // The second ball has been at rest for 50 steps; turning gravity on must set it moving in the
    // very next one.
    floating.body->SetUseGravity(true);
    w.Step();
    EXPECT_LT(floating.go->GetTransform().Position().y, 100.0f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expected;  // x velocity after one step, for (10, 0, 0) on a 2 kg body
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

// Gravity is off and nothing else touches the ball, so its x velocity comes from the one AddForce
// call. The second step must leave it unchanged, since a force that was not cleared would be added
// again.
TEST_P(ForceModes, ChangeTheVelocityAsTheModeReadsTheVector) {
    PhysicsWorld w;
    Ball ball = MakeBall(w, glm::vec3(0), 2.0f, false);
    ball.body->AddForce(glm::vec3(10, 0, 0), GetParam().mode);
    w.Step();
    EXPECT_NEAR(ball.body->Velocity().x, GetParam().expected, 1e-5f);
    w.Step();
    EXPECT_NEAR(ball.body->Velocity().x, GetParam().expected, 1e-5f) << "a force lasts one step";
}

// With a mass of 2 and a step of 0.02: Force gives 10 / 2 * 0.02 = 0.1, Acceleration skips the
// mass for 10 * 0.02 = 0.2, Impulse skips the time for 10 / 2 = 5, and VelocityChange skips both
// for 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// No step is run: impulses and velocity changes show in Velocity() as soon as the call returns.
TEST(Rigidbody, ExplosionsFallOffToTheBoundsAndLiftByTheUpwardModifier) {
    PhysicsWorld w;
    Ball near = MakeBall(w, glm::vec3(3, 0, 0), 1.0f, false);
    Ball lifted = MakeBall(w, glm::vec3(0, 0, 3), 1.0f, false);
    Ball far = MakeBall(w, glm::vec3(0, 0, -6), 1.0f, false);
    // Nearest point of the 0.5 m ball at 3 m is 2.5 m away: half strength in a 5 m radius.
    near.body->AddExplosionForce(10.0f, glm::vec3(0), 5.0f, 0.0f, ForceMode::Impulse);
    // The strength is 10 * (1 - 2.5 / 5) = 5, and a mass of 1 turns it into a velocity of 5.
    EXPECT_NEAR(near.body->Velocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(near.body->Velocity().y, 0.0f, 1e-6f);
    // Lowered by 3 m for the direction only: 45 degrees up, still half strength.
    lifted.body->AddExplosionForce(10.0f, glm::vec3(0), 5.0f, 3.0f, ForceMode::Impulse);
    // The push runs from (0, -3, 0) to (0, 0, 3), so y and z share it equally, about 3.54 each.
    // The fall-off still uses the real centre; measured from the lowered one it would be weaker.
    EXPECT_NEAR(lifted.body->Velocity().z, 5.0f / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(lifted.body->Velocity().y, 5.0f / std::sqrt(2.0f), 1e-4f);
    far.body->AddExplosionForce(10.0f, glm::vec3(0), 5.0f, 3.0f, ForceMode::Impulse);
    // The nearest point of this ball is 5.5 away, just past the radius of 5.
    EXPECT_EQ(far.body->Velocity(), glm::vec3(0.0f)) << "outside the radius";
    far.body->AddExplosionForce(10.0f, glm::vec3(0), 0.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(far.body->Velocity().z, -10.0f, 1e-4f) << "radius 0: no fall-off";
}

TEST(Rigidbody, ConstraintsHoldTheFrozenAxes) {
    PhysicsWorld w;
    Ball ball = MakeBall(w, glm::vec3(0, 5, 0));
    ball.body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    ball.body->SetVelocity(glm::vec3(1, 3, 0));
    w.Step(10);
    // Both gravity and the upward speed of 3 act on the frozen axis, and neither may move it,
    // while x advances freely by 1 * 10 * 0.02 = 0.2.
    EXPECT_FLOAT_EQ(ball.go->GetTransform().Position().y, 5.0f);
    EXPECT_NEAR(ball.go->GetTransform().Position().x, 0.2f, 1e-4f);
    ball.body->SetConstraints(RigidbodyConstraints::None);
    w.Step();
    // Falling at once also shows that the upward 3 did not outlive the freeze: had it been kept,
    // the ball would rise by about 0.056 in this step.
    EXPECT_LT(ball.go->GetTransform().Position().y, 5.0f);
}

TEST(Rigidbody, ATransformMovedBetweenStepsTeleportsTheBodyAndKeepsItThere) {
    PhysicsWorld w;
    Ball ball = MakeBall(w, glm::vec3(0), 1.0f, false);
    ball.body->SetVelocity(glm::vec3(1, 0, 0));
    w.Step();
    ball.go->GetTransform().SetPosition(glm::vec3(50, 0, 0));
    w.Step();
    // The step starts from the new place and adds 1 * 0.02. The jump itself must not turn into
    // speed, which is why the velocity is checked as well.
    EXPECT_NEAR(ball.go->GetTransform().Position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(ball.body->Velocity().x, 1.0f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Ray{glm::vec3(50, 10, 0), glm::vec3(0, -1, 0)}, hit));
    EXPECT_EQ(hit.rigidbody, ball.body) << "queries after the step see the body where it now is";
}

TEST(Rigidbody, KinematicBodiesMoveByMovePositionOrTheirTransformAndPushDynamicOnes) {
    PhysicsWorld w;
    engine::GameObject& door = w.Object("Door", glm::vec3(0));
    auto& body = door.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    door.AddComponent<BoxCollider>().SetSize(glm::vec3(1, 4, 4));
    Ball ball = MakeBall(w, glm::vec3(2, 0, 0), 1.0f, false);
    // The target is reached during the next step. The door's front face is then at x 1.0, still
    // short of the ball, whose near side is at 1.5.
    body.MovePosition(glm::vec3(0.5f, 0, 0));
    body.MoveRotation(engine::EulerToQuat(glm::vec3(90, 0, 0)));  // keeps its 1 m thickness along x
    w.Step();
    EXPECT_NEAR(door.GetTransform().Position().x, 0.5f, 1e-5f);
    const glm::quat turned = engine::EulerToQuat(glm::vec3(90, 0, 0));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(door.GetTransform().Rotation(), turned)), 1.0f, 1e-4f);
    door.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // Moves the door by 0.1 per step through its Transform, from x 0.5 to 3.5. Its front face ends
    // at x 4, so the ball's centre must be beyond that.
    for (int i = 0; i < 30; ++i) {
        door.GetTransform().SetPosition(glm::vec3(0.5f + 0.1f * static_cast<float>(i + 1), 0, 0));
        w.Step();
    }
    EXPECT_GT(ball.go->GetTransform().Position().x, 4.0f) << "the moving door pushed the ball";
    EXPECT_NEAR(door.GetTransform().Position().x, 3.5f, 1e-5f) << "nothing pushes a kinematic body back";
    // Forces have no effect on a kinematic body, not even a direct velocity change.
    body.AddForce(glm::vec3(100, 0, 0), ForceMode::VelocityChange);
    w.Step();
    EXPECT_NEAR(door.GetTransform().Position().x, 3.5f, 1e-5f);
}

TEST(Rigidbody, TakesInCollidersMadeBeforeItAndLetsThemGoWhenRemoved) {
    PhysicsWorld w;
    engine::GameObject& go = w.Object("Crate", glm::vec3(0, 10, 0));
    auto& box = go.AddComponent<BoxCollider>();
    auto& body = go.AddComponent<Rigidbody>();
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    w.Step(10);
    EXPECT_LT(go.GetTransform().Position().y, 10.0f);
    // Destroys only the component; the object and its collider stay and become static geometry.
    w.World().Destroy(body);
    w.Step();  // it still falls this frame; the destruction takes effect at its end
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    // Read after the step in which the removal took effect, so the exact comparison below does not
    // include that last bit of falling.
    const float fallen = go.GetTransform().Position().y;
    w.Step(10);
    EXPECT_EQ(go.GetTransform().Position().y, fallen) << "static again";
    RaycastHit hit;
    ASSERT_TRUE(w.Physics().Raycast(Ray{glm::vec3(0, 20, 0), glm::vec3(0, -1, 0)}, hit));
    EXPECT_EQ(hit.collider, &box);
    w.World().Destroy(go);  // body and collider leave in one sweep
    w.Step();
    EXPECT_FALSE(w.Physics().Raycast(Ray{glm::vec3(0, 20, 0), glm::vec3(0, -1, 0)}));
}

// Each refused call must leave the body as it was, so the ball can still be stepped to a finite
// position afterwards.
TEST(Rigidbody, RefusesValuesThatCannotBeSimulated) {
    PhysicsWorld w;
    Ball ball = MakeBall(w, glm::vec3(0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(ball.body->SetMass(0.0f), std::invalid_argument);
    EXPECT_THROW(ball.body->SetMass(nan), std::invalid_argument);
    EXPECT_THROW(ball.body->AddForce(glm::vec3(nan, 0, 0)), std::invalid_argument);
    EXPECT_THROW(ball.body->SetVelocity(glm::vec3(0, std::numeric_limits<float>::infinity(), 0)),
                 std::invalid_argument);
    EXPECT_THROW(ball.body->AddExplosionForce(1.0f, glm::vec3(0), -1.0f), std::invalid_argument);
    // The value 1 is not one of the defined constraint bits.
    EXPECT_THROW(ball.body->SetConstraints(static_cast<RigidbodyConstraints>(1)), std::invalid_argument);
    // A quaternion of length zero cannot be normalized and so describes no rotation.
    EXPECT_THROW(ball.body->MoveRotation(glm::quat(0, 0, 0, 0)), std::invalid_argument);
    w.Step();
    EXPECT_TRUE(std::isfinite(ball.go->GetTransform().Position().y));
}

// Deactivating the object takes the body out of the simulation, yet its velocity must stay
// readable and resume on return: one step at speed 2 moves it by 0.04.
TEST(Rigidbody, KeepsItsVelocityWhileOutOfTheSceneAndSleepsOnRequest) {
    PhysicsWorld w;
    Ball ball = MakeBall(w, glm::vec3(0), 1.0f, false);
    ball.body->SetVelocity(glm::vec3(0, 0, 2));
    ball.go->SetActive(false);
    EXPECT_EQ(ball.body->Velocity(), glm::vec3(0, 0, 2));
    ball.go->SetActive(true);
    w.Step();
    EXPECT_NEAR(ball.go->GetTransform().Position().z, 0.04f, 1e-5f);
    ball.body->Sleep();
    EXPECT_TRUE(ball.body->IsSleeping());
    // Five steps at the earlier speed would add 0.2, so an unchanged z shows that a sleeping body
    // is not moved. The force that follows must wake it without a step.
    w.Step(5);
    EXPECT_NEAR(ball.go->GetTransform().Position().z, 0.04f, 1e-5f);
    ball.body->AddForce(glm::vec3(0, 0, 1), ForceMode::VelocityChange);
    EXPECT_FALSE(ball.body->IsSleeping());
}

}  // namespace
}  // namespace platform::physics::testing

// The character controller: landing, walking speed, walls and sliding, steps and steep slopes,
// backing out of overlaps, triggers, and direct Transform changes that take effect at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsTestKit.h"

namespace platform::physics::testing {
namespace {

using ::testing::ElementsAre;
using testing::PhysicsWorld;
using testing::TriggerLog;

// Seconds per frame, used to turn speeds into moves: 8 units a second become 0.16 a frame.
constexpr float Dt = 0.02f;

// A 2 m player standing on its feet: the capsule's centre 1 m above the object's position.
CharacterController& MakePlayer(PhysicsWorld& w, const glm::vec3& at) {
    auto& cc = w.Object("Player", at).AddComponent<CharacterController>();
    cc.SetCenter(glm::vec3(0, 1, 0));
    return cc;
}

void MakeFloor(PhysicsWorld& w) {
    // Centred at y = -0.5 and 1 high, so the walking surface is at y = 0.
    w.Box("Floor", glm::vec3(0, -0.5f, 0), glm::vec3(100, 1, 100));
}

// Falls as the movement code does: a vertical move of velocity * dt each frame.
void Settle(PhysicsWorld& w, CharacterController& cc, int frames = 60) {
    float vy = 0.0f;
    for (int i = 0; i < frames; ++i) {
        // On the ground the speed is reset to a small downward value instead of growing. It is not
        // zero, so each move still presses on the floor and keeps the controller grounded.
        if (cc.IsGrounded() && vy < 0.0f) vy = -2.0f;
        vy += -25.0f * Dt;
        cc.Move(glm::vec3(0, vy * Dt, 0));
        w.Step();
    }
}

TEST(CharacterController, LandsOnTheFloorAndIsGroundedThere) {
    PhysicsWorld w;
    MakeFloor(w);
    auto& cc = MakePlayer(w, glm::vec3(0, 3, 0));
    EXPECT_FALSE(cc.IsGrounded());
    Settle(w, cc);
    EXPECT_TRUE(cc.IsGrounded());
    EXPECT_TRUE(HasFlag(cc.Flags(), CollisionFlags::Below));
    EXPECT_NEAR(cc.GetTransform().Position().y, 0.0f, 0.01f);
    // Rising touches nothing, so no flag is returned, and the grounded state is gone at once,
    // without a step.
    EXPECT_EQ(cc.Move(glm::vec3(0, 1, 0)), CollisionFlags::None);
    EXPECT_FALSE(cc.IsGrounded());
}

TEST(CharacterController, WalksTheDistanceItIsGivenOnFlatGround) {
    PhysicsWorld w;
    MakeFloor(w);
    // Starts just above the floor; the few settling frames bring it into contact.
    auto& cc = MakePlayer(w, glm::vec3(0, 0.01f, 0));
    Settle(w, cc, 5);
    // 50 moves of 0.16 add up to 8 units.
    for (int i = 0; i < 50; ++i) {
        cc.Move(glm::vec3(8.0f * Dt, 0, 0));  // 8 units per second
        // A separate downward move keeps the controller grounded after the sideways one.
        cc.Move(glm::vec3(0, -2.0f * Dt, 0));
        w.Step();
    }
    EXPECT_NEAR(cc.GetTransform().Position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(cc.GetTransform().Position().y, 0.0f, 0.01f);
    EXPECT_TRUE(cc.IsGrounded());
}

TEST(CharacterController, StopsAtAWallAndSlidesAlongIt) {
    PhysicsWorld w;
    MakeFloor(w);
    // 1 wide around x = 3, so the near face is at x = 2.5.
    w.Box("Wall", glm::vec3(3, 2, 0), glm::vec3(1, 4, 20));
    auto& cc = MakePlayer(w, glm::vec3(0, 0.01f, 0));
    Settle(w, cc, 5);
    const CollisionFlags flags = cc.Move(glm::vec3(5, 0, 0));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(cc.GetTransform().Position().x, 2.0f, 0.01f) << "radius 0.5 short of the wall at 2.5";
    cc.Move(glm::vec3(1, 0, 1));
    EXPECT_NEAR(cc.GetTransform().Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(cc.GetTransform().Position().z, 1.0f, 0.01f) << "the part along the wall is kept";
    RaycastHit hit;
    // No step has run since the move. At z = 1 the ray along +x meets the capsule before the wall
    // behind it.
    ASSERT_TRUE(w.Physics().Raycast(Ray{glm::vec3(-5, 1, 1), glm::vec3(1, 0, 0)}, hit));
    EXPECT_EQ(hit.collider, &cc) << "queries see the controller where it now is";
}

struct StepCase {
    const char* name;
    float height;  // of the obstacle
    bool climbed;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, AreClimbedUpToTheStepOffset) {
    PhysicsWorld w;
    MakeFloor(w);
    const float h = GetParam().height;
    // The box spans x from 2 to 4 and its top is at height h.
    w.Box("Step", glm::vec3(3, h * 0.5f, 0), glm::vec3(2, h, 4));
    auto& cc = MakePlayer(w, glm::vec3(0, 0.01f, 0));
    Settle(w, cc, 5);
    // The moves ask for 4 units in all. A blocked controller stops near x = 1.5, its radius of 0.5
    // short of the face; one that climbs ends up at height h.
    for (int i = 0; i < 40; ++i) {
        cc.Move(glm::vec3(0.1f, 0, 0));
        cc.Move(glm::vec3(0, -0.04f, 0));
    }
    if (GetParam().climbed) {
        EXPECT_GT(cc.GetTransform().Position().x, 2.6f);
        EXPECT_NEAR(cc.GetTransform().Position().y, h, 0.02f);
    } else {
        EXPECT_LT(cc.GetTransform().Position().x, 1.6f);
        EXPECT_NEAR(cc.GetTransform().Position().y, 0.0f, 0.02f);
    }
}

// One height below the controller's default step offset and one above it. The names become the
// suffixes of the test names.
INSTANTIATE_TEST_SUITE_P(Heights, Steps,
                         ::testing::Values(StepCase{"Kerb", 0.2f, true}, StepCase{"Ledge", 0.8f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterController, ADirectPositionChangeTakesEffectWithoutSnappingBack) {
    PhysicsWorld w;
    MakeFloor(w);
    auto& cc = MakePlayer(w, glm::vec3(0, 0.01f, 0));
    Settle(w, cc, 5);
    cc.GetTransform().SetPosition(glm::vec3(20, 0.01f, 5));  // a respawn
    w.Step(3);
    EXPECT_EQ(cc.GetTransform().Position(), glm::vec3(20, 0.01f, 5)) << "the step leaves it where it was put";
    cc.Move(glm::vec3(1, 0, 0));
    EXPECT_NEAR(cc.GetTransform().Position().x, 21.0f, 1e-4f);
    EXPECT_NEAR(cc.GetTransform().Position().z, 5.0f, 1e-4f);
    RaycastHit hit;
    // Looks straight down at the new place, to show that queries follow the direct change as well
    // as the move.
    ASSERT_TRUE(w.Physics().Raycast(Ray{glm::vec3(21, 10, 5), glm::vec3(0, -1, 0)}, hit));
    EXPECT_EQ(hit.collider, &cc);
}

TEST(CharacterController, BacksOutOfWhatItWasPutInto) {
    PhysicsWorld w;
    MakeFloor(w);
    auto& cc = MakePlayer(w, glm::vec3(0, -0.3f, 0));  // feet 0.3 m into the floor
    // A move of zero length is enough to resolve the overlap.
    cc.Move(glm::vec3(0));
    EXPECT_NEAR(cc.GetTransform().Position().y, 0.0f, 0.02f);
}

TEST(CharacterController, IsHeardByTriggersAndPassesThroughThem) {
    PhysicsWorld w;
    MakeFloor(w);
    // The last argument makes the box a trigger, which reports the controller but does not block
    // it.
    auto& zone = w.Box("DeathZone", glm::vec3(3, 1, 0), glm::vec3(2, 2, 2), true);
    auto& log = zone.GetGameObject().AddComponent<TriggerLog>();
    auto& cc = MakePlayer(w, glm::vec3(0, 0.01f, 0));
    cc.Move(glm::vec3(3, 0, 0));
    EXPECT_NEAR(cc.GetTransform().Position().x, 3.0f, 1e-4f);
    // The log is read after a step, which delivers the enter event.
    w.Step();
    EXPECT_THAT(log.heard, ElementsAre("DeathZone:enter:Player"));
}

TEST(CharacterController, DoesNotMoveWhenDisabledOrGivenANonFiniteMotion) {
    PhysicsWorld w;
    auto& cc = MakePlayer(w, glm::vec3(0));
    // The whole motion is refused if one part is not finite: the position stays and an error is
    // logged, with no exception. Bad settings, further down, do throw.
    EXPECT_EQ(cc.Move(glm::vec3(std::numeric_limits<float>::quiet_NaN(), 0, 0)), CollisionFlags::None);
    EXPECT_EQ(cc.GetTransform().Position(), glm::vec3(0));
    EXPECT_TRUE(w.World().Log().Contains("a move must be finite", engine::EngineLog::Level::Error));
    cc.SetEnabled(false);
    cc.Move(glm::vec3(1, 0, 0));
    EXPECT_EQ(cc.GetTransform().Position(), glm::vec3(0));
    EXPECT_THROW(cc.SetSlopeLimit(200.0f), std::invalid_argument);
    EXPECT_THROW(cc.SetRadius(-1.0f), std::invalid_argument);
}

TEST(CharacterController, CannotClimbSlopesSteeperThanItsLimit) {
    PhysicsWorld w;
    MakeFloor(w);
    // A 60-degree ramp rising along +x, its foot at x = 2.
    auto& ramp = w.Box("Ramp", glm::vec3(4, 0, 0), glm::vec3(6, 0.5f, 6));
    ramp.GetTransform().SetRotation(engine::EulerToQuat(glm::vec3(0, 0, 60)));
    // The ramp was turned after it was created and no step runs in this test, so physics has to be
    // given the new rotation here.
    w.Physics().SyncTransforms();
    auto& cc = MakePlayer(w, glm::vec3(0, 0.01f, 0));
    // Without a step offset, any height gained must come from walking up the slope.
    cc.SetStepOffset(0.0f);
    for (int i = 0; i < 60; ++i) {
        cc.Move(glm::vec3(0.1f, 0, 0));
        cc.Move(glm::vec3(0, -0.05f, 0));
    }
    EXPECT_LT(cc.GetTransform().Position().y, 0.3f);
    // 80 degrees is above the ramp's 60, so the same sideways push now carries the controller up.
    cc.SetSlopeLimit(80.0f);
    for (int i = 0; i < 60; ++i)
        cc.Move(glm::vec3(0.1f, 0, 0));
    EXPECT_GT(cc.GetTransform().Position().y, 1.0f) << "within the limit it walks up";
}

}  // namespace
}  // namespace platform::physics::testing

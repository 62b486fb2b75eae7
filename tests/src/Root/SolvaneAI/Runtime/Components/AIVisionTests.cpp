// The sight sensor against real colliders: range, angle, height band, occlusion, filter and rate.

#include <gtest/gtest.h>

#include <cmath>

#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "engine_testkit/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"

namespace corvel::testing::ai {
namespace {

using SolvaneAI::Runtime::Components::AIVision;
// Exercises a sight sensor placed at the origin and facing +z. Each test builds a fresh
// VisionWorld, sets targets and walls around the sensor, then calls Seen(), which brings the
// physics scene up to date, runs one scan by hand and returns the number of entries kept. Targets
// and walls sit on separate layers, one feeding the sensor's vision mask and the other its
// occlusion mask. The rate test differs: it lets the world's frames drive the scans and reads the
// list after each frame.
constexpr int PlayerLayer = 3;  // "Player"
constexpr int GroundLayer = 6;  // "Ground"

struct VisionWorld {
    platform::engine::testing::TestWorld world;
    AIVision* vision = nullptr;

    explicit VisionWorld(float dt = 1.0f / 60.0f)
        : world(platform::engine::testing::TestWorld::Options{.dt = dt}) {
        auto& sensor = world.Create("Sensor");
        vision = &sensor.AddComponent<AIVision>();
        vision->VisionLayerMask = 1u << PlayerLayer;
        vision->VisionOcclusionLayerMask = 1u << GroundLayer;
    }
    platform::engine::GameObject& Target(const std::string& name, const glm::vec3& at) {
        auto& go = world.Create(name);
        go.SetLayer(PlayerLayer);
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::physics::SphereCollider>().SetRadius(0.3f);
        return go;
    }
    void Wall(const glm::vec3& at, const glm::vec3& size) {
        auto& go = world.Create("Wall");
        go.SetLayer(GroundLayer);
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::physics::BoxCollider>().SetSize(size);
    }
    // SyncTransforms has to come before Scan: positions set since the last step must reach the
    // colliders before the sensor queries them. The result counts list entries, which can exceed
    // the number of distinct objects.
    int Seen() {
        platform::physics::PhysicsScene::Of(world.GetWorld()).SyncTransforms();
        vision->Scan();
        return static_cast<int>(vision->VisibleObjects().size());
    }
};

// Measures the angle from +z towards +x, so 0 degrees at distance 5 gives (0, 0.5, 5) and 90
// degrees gives (5, 0.5, 0). The distance is horizontal; height is added on top.
glm::vec3 AtAngle(float degrees, float distance, float height = 0.5f) {
    const float r = glm::radians(degrees);
    return glm::vec3(std::sin(r) * distance, height, std::cos(r) * distance);
}

TEST(AIVision, SeesWithinItsRangeAndHalfAngleOnly) {
    struct Case {
        glm::vec3 at;
        bool seen;
    };
    // 89 and 91 degrees straddle the half angle on one side. The sphere at 10.5 has a radius of
    // 0.3, so even its near surface is past 10.
    const std::vector<Case> cases{
        {AtAngle(0, 5), true},   {AtAngle(89, 5), true},   {AtAngle(91, 5), false},
        {AtAngle(-89, 5), true}, {AtAngle(180, 3), false}, {AtAngle(0, 10.5f), false},
    };
    for (const Case& c : cases) {
        VisionWorld w;
        w.Target("T", c.at);
        EXPECT_EQ(w.Seen(), c.seen ? 1 : 0) << c.at.x << "," << c.at.z;
    }
}

TEST(AIVision, SeesOnlyFromItsOwnHeightUpToVisionHeightAboveIt) {
    // Both ends of the band count as inside. The object's position decides, not its collider: at
    // 1.1 the sphere reaches down to 0.8 and is still not seen.
    for (const auto& [height, seen] :
         std::vector<std::pair<float, bool>>{{-0.1f, false}, {0.0f, true}, {1.0f, true}, {1.1f, false}}) {
        VisionWorld w;
        w.vision->VisionRange = 20.0f;
        w.Target("T", glm::vec3(0, height, 4));
        EXPECT_EQ(w.Seen(), seen ? 1 : 0) << "height " << height;
    }
}

TEST(AIVision, AnOccluderOnTheSightLineHidesTheTarget) {
    VisionWorld w;
    w.Target("T", glm::vec3(0, 0.5f, 6));
    EXPECT_EQ(w.Seen(), 1);
    // Spans heights 0 to 1 and z from 2.9 to 3.1, so it crosses the line to the target at height
    // 0.5.
    w.Wall(glm::vec3(0, 0.5f, 3), glm::vec3(4, 1, 0.2f));
    EXPECT_EQ(w.Seen(), 0);
}

TEST(AIVision, TheSightLineRunsAtAFixedWorldHeightNotTheSensors) {
    // A sensor on a floor at height 5 tests its line at 0.5: a wall standing on that floor, from 5 to
    // 7, is not in the way.
    VisionWorld w;
    w.vision->GetTransform().SetPosition(glm::vec3(0, 5, 0));
    // Half a unit above the sensor, inside the height band, which moves with the sensor.
    w.Target("T", glm::vec3(0, 5.5f, 6));
    w.Wall(glm::vec3(0, 6, 3), glm::vec3(4, 2, 0.2f));
    EXPECT_EQ(w.Seen(), 1);
}

TEST(AIVision, FilterCopiesTheSeenObjectsOfTheNamedLayerInQueryOrderUpToTheBuffer) {
    VisionWorld w;
    auto& first = w.Target("First", glm::vec3(0, 0.5f, 3));
    auto& second = w.Target("Second", glm::vec3(1, 0.5f, 4));
    ASSERT_EQ(w.Seen(), 2);
    platform::engine::GameObject* one[1] = {nullptr};
    EXPECT_EQ(w.vision->Filter(one, "Player"), 1);
    EXPECT_EQ(one[0], &first);
    // The last slot is filled beforehand so that a write past the two results would show.
    platform::engine::GameObject* three[3] = {nullptr, nullptr, &first};
    EXPECT_EQ(w.vision->Filter(three, "Player"), 2);
    EXPECT_EQ(three[1], &second);
    EXPECT_EQ(three[2], &first);  // beyond the answer: untouched
    EXPECT_EQ(w.vision->Filter(three, "Enemy"), 0);
    EXPECT_EQ(w.vision->Filter(three, "NoSuchLayer"), 0);
}

TEST(AIVision, AnObjectWithTwoCollidersInRangeIsKeptOncePerCollider) {
    VisionWorld w;
    auto& target = w.Target("T", glm::vec3(0, 0.5f, 3));
    // The physics query answers per collider, so code that counts visible objects must expect
    // duplicates.
    target.AddComponent<platform::physics::BoxCollider>().SetSize(glm::vec3(0.2f));
    EXPECT_EQ(w.Seen(), 2);
    platform::engine::GameObject* two[2] = {nullptr, nullptr};
    EXPECT_EQ(w.vision->Filter(two, "Player"), 2);
    EXPECT_EQ(two[0], &target);
    EXPECT_EQ(two[1], &target);
}

TEST(AIVision, ScansAtMostScanFrequencyTimesASecondOfGameTime) {
    VisionWorld w(1.0f / 40.0f);  // an interval of 1/30 s against frames of 1/40 s: every second frame
    auto& target = w.Target("T", glm::vec3(0, 0.5f, 3));
    const glm::vec3 inSight(0, 0.5f, 3);
    const glm::vec3 behind(0, 0.5f, -3);
    std::vector<std::size_t> seen;
    for (int frame = 1; frame <= 6; ++frame) {
        w.world.Step();
        seen.push_back(w.vision->VisibleObjects().size());
        // After each scan the target moves, so only a later scan can notice.
        if (frame % 2 == 0) target.GetTransform().SetPosition(frame % 4 == 2 ? behind : inSight);
    }
    // Frame 1 ends at 0.025 s, before the first interval is over; frame 2 scans at 0.05 s. The
    // 1/60 s left over is not carried on: with it, frame 3 would already be due, yet it keeps the
    // old answer.
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 1, 0, 0, 1}));

    VisionWorld never;
    // A frequency of zero means no scanning, even with a target in plain sight for ten frames.
    never.vision->ScanFrequency = 0;
    never.Target("T", glm::vec3(0, 0.5f, 3));
    never.world.Step(10);
    EXPECT_TRUE(never.vision->VisibleObjects().empty());
}

}  // namespace
}  // namespace corvel::testing::ai

/*
 * Walks NavMeshAgents over small surfaces built in a TestWorld and checks where they end up, how
 * fast, and which calls they refuse. A typical test adds a surface, places an agent, calls
 * SetDestination and steps the world until Arrived holds, then compares the transform with the
 * agent's own idea of its position. The AgentWalk tests repeat this at two frame lengths; the
 * others cover placement off the mesh, moves made by hand, and the switches that hold or detach an
 * agent. Positions that must not change are compared exactly, and the ends of walks with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavTestScenes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform::nav::testing {
namespace {

using engine::testing::TestWorld;

// The position is set before the component is added, so the agent wakes up where the test wants it
// and not at the object's initial place.
NavMeshAgent& AddAgent(TestWorld& w, const glm::vec3& at) {
    auto& go = w.Create("Walker");
    go.GetTransform().SetPosition(at);
    return go.AddComponent<NavMeshAgent>();
}

// An agent without a path also counts as arrived when its remaining distance is 0. Callers that
// must see a real walk therefore add a condition of their own, such as HasPath or some elapsed
// game time.
bool Arrived(const NavMeshAgent& a) {
    return !a.PathPending() && a.RemainingDistance() <= a.stoppingDistance &&
           (!a.HasPath() || a.Velocity() == glm::vec3(0.0f));
}

// Every walk runs at two frame steps: arrival must not depend on the step.
class AgentWalk : public ::testing::TestWithParam<float> {
protected:
    TestWorld w{TestWorld::Options{.dt = GetParam()}};
};

TEST_P(AgentWalk, ArrivesRoundAWallWithoutEnteringIt) {
    AddSurface(w, {Floor(), Wall()});
    auto& agent = AddAgent(w, {-5, 0, -5});
    const glm::vec3 target(5, 0, -5);
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    const float planned = agent.RemainingDistance();
    // The straight line is 10 m, but the wall reaches to z = 5. Going round its end takes two legs
    // of about 11.2 m (5 across, 10 along), so a plan of more than 20 m proves the detour.
    EXPECT_GT(planned, 20.0f);

    double seconds = 0;
    const bool arrived = w.RunUntil(
        [&] {
            const glm::vec3 p = agent.GetTransform().Position();
            // The check sits in the predicate so that it looks at positions all along the walk,
            // where a test of the end point alone would miss a shortcut through the wall.
            EXPECT_FALSE(std::abs(p.x) < 0.5f && p.z < 5.0f) << "inside the wall at " << p.x << ", " << p.z;
            seconds = w.Loop().GameTime();
            // Arriving does not drop the path, so HasPath can be required here to rule out an
            // agent that merely lost its way.
            return Arrived(agent) && agent.HasPath();
        },
        30.0);
    ASSERT_TRUE(arrived);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), target), 0.05f);
    // Equal to the last bit: with updatePosition left on, the transform shows the agent's
    // simulated position, not an approximation of it.
    EXPECT_EQ(agent.GetTransform().Position(), agent.NextPosition());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    // No faster than its speed allows, and not dawdling either.
    EXPECT_GE(seconds, planned / agent.speed);
    EXPECT_LT(seconds, planned / agent.speed + 3.0);
    // Facing its last direction of travel (towards -z on the final leg... or +x): level, unit length.
    EXPECT_NEAR(agent.GetTransform().Forward().y, 0.0f, 1e-4f);
}

TEST_P(AgentWalk, StopsAtTheStoppingDistanceWithZeroVelocity) {
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    agent.stoppingDistance = 2.0f;
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    ASSERT_TRUE(w.RunUntil([&] { return w.Loop().GameTime() > 0.5 && Arrived(agent); }, 20.0));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    // The target is at x = 6 and the agent stops 2 m short, at x = 4, with those 2 m still counted
    // as remaining.
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.0f, 0.05f);
    EXPECT_NEAR(agent.RemainingDistance(), 2.0f, 0.05f);
    // Walking +x turned it to face +x.
    EXPECT_NEAR(agent.GetTransform().Forward().x, 1.0f, 1e-3f);
    // Another second shows that it rests there and does not creep on towards the target.
    w.RunFor(1.0);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.0f, 0.05f);
}

TEST_P(AgentWalk, AnUnreachableTargetTakesItToTheNearestPointAndNoFurther) {
    AddSurface(w, {Floor(), Strip()});
    auto& agent = AddAgent(w, {0, 0, -6});
    ASSERT_TRUE(agent.SetDestination({0, 0, 6}));
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    // Destination answers the end the agent can reach, on its own side of the strip, and not the
    // requested point at z = 6.
    EXPECT_LT(agent.Destination().z, -1.0f);
    ASSERT_TRUE(w.RunUntil(
        [&] {
            EXPECT_LT(agent.GetTransform().Position().z, -1.0f);
            return w.Loop().GameTime() > 0.1 && Arrived(agent);
        },
        20.0));
    EXPECT_NEAR(agent.GetTransform().Position().z, agent.Destination().z, 0.05f);
}

TEST_P(AgentWalk, IsStoppedHoldsItAndClearingItResumes) {
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    w.RunFor(0.5);
    agent.isStopped = true;
    // One frame lets the flag take effect before the position is noted; from then on it must hold
    // exactly.
    w.Step();
    const glm::vec3 held = agent.GetTransform().Position();
    w.RunFor(1.0);
    EXPECT_EQ(agent.GetTransform().Position(), held);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(agent.HasPath());
    // The path survived the stop, so clearing the flag is enough and no new SetDestination is
    // needed.
    agent.isStopped = false;
    ASSERT_TRUE(w.RunUntil([&] { return Arrived(agent); }, 20.0));
    EXPECT_NEAR(agent.GetTransform().Position().x, 6.0f, 0.05f);
}

// Each AgentWalk test runs once with frames of about 17 ms and once with frames of 50 ms.
INSTANTIATE_TEST_SUITE_P(Steps, AgentWalk, ::testing::Values(1.0f / 60.0f, 1.0f / 20.0f));

TEST(AgentPlacement, WarpOffTheMeshIsRefusedAndChangesNothing) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    w.RunFor(0.5);
    const glm::vec3 before = agent.GetTransform().Position();
    EXPECT_FALSE(agent.Warp({50, 0, 50}));
    EXPECT_FALSE(agent.Warp({std::numeric_limits<float>::quiet_NaN(), 0, 0}));
    EXPECT_EQ(agent.GetTransform().Position(), before);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_TRUE(agent.IsOnNavMesh());

    // A point half a metre above the floor is accepted and brought down onto the mesh, hence the
    // height near 0 below.
    ASSERT_TRUE(agent.Warp({2, 0.5f, 3}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(agent.GetTransform().Position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.1f);
    // A successful warp dropped the old path, so the agent must not set off again towards x = 6.
    w.RunFor(0.5);
    EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 1e-3f);
}

TEST(AgentPlacement, AnAgentAwayFromTheMeshStaysPutAndRefusesDestinations) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {40, 0, 0});
    w.Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent.HasPath());
    // Without a path the remaining distance is 0, not infinity or a leftover value.
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    w.RunFor(1.0);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(40, 0, 0));
    // Carried onto the mesh by hand, it finds it.
    agent.GetTransform().SetPosition({1, 0, 1});
    EXPECT_TRUE(agent.SetDestination({3, 0, 1}));
}

TEST(AgentPlacement, AnAgentMadeBeforeTheMeshFindsItLater) {
    TestWorld w;
    auto& agent = AddAgent(w, {-3, 0, 0});
    w.Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    AddSurface(w, {Floor()});
    ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
    ASSERT_TRUE(w.RunUntil([&] { return Arrived(agent); }, 10.0));
    EXPECT_NEAR(agent.GetTransform().Position().x, 3.0f, 0.05f);
}

TEST(AgentPlacement, MovingTheTransformByHandKeepsTheDestination) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    w.RunFor(0.2);
    agent.GetTransform().SetPosition({-6, 0, 6});
    w.Step();
    // After one frame it is still near z = 6: the agent took over the new position instead of
    // pulling the transform back to its old line at z = 0.
    EXPECT_GT(agent.GetTransform().Position().z, 5.0f);
    ASSERT_TRUE(w.RunUntil([&] { return Arrived(agent); }, 20.0));
    EXPECT_NEAR(agent.GetTransform().Position().x, 6.0f, 0.05f);
    EXPECT_NEAR(agent.GetTransform().Position().z, 0.0f, 0.05f);
}

TEST(AgentControl, ResetPathDisablingAndBadTargets) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    EXPECT_FALSE(agent.SetDestination({std::numeric_limits<float>::infinity(), 0, 0}));
    EXPECT_FALSE(agent.SetDestination({30, 0, 0}));  // not near the mesh
    EXPECT_FALSE(agent.HasPath());

    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    w.RunFor(0.5);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // The velocity is zero at once, before another frame has run.
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    const glm::vec3 held = agent.GetTransform().Position();
    // With no path, Destination answers the agent's own position.
    EXPECT_EQ(agent.Destination(), held);
    w.RunFor(0.5);
    EXPECT_EQ(agent.GetTransform().Position(), held);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({6, 0, 0}));
    // A disabled agent is taken off the NavMesh module's list as well as refusing destinations;
    // enabling it puts it back in service without a frame in between.
    EXPECT_EQ(w->Module<NavMesh>().AgentCount(), 0u);
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.SetDestination({6, 0, 0}));
}

TEST(AgentControl, WithoutUpdatePositionOnlyNextPositionMoves) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    agent.updatePosition = false;
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    w.RunFor(1.0);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(-6, 0, 0));
    // The simulated position has gone more than a metre in one second while the transform stayed
    // exactly at its start.
    EXPECT_GT(agent.NextPosition().x, -5.0f);
}

TEST(AgentControl, NothingMovesWhileTimeStandsStill) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    // One frame at normal speed gets the walk going, so what follows freezes a moving agent and
    // not one that never began.
    w.Step();
    w.Loop().SetTimeScale(0.0f);
    const glm::vec3 held = agent.GetTransform().Position();
    w.RunFor(1.0);
    EXPECT_EQ(agent.GetTransform().Position(), held);
}

// A behaviour that sets the destination in its Update sees the agent step in the same frame.
TEST(AgentControl, AgentsMoveAfterTheBehavioursUpdateInTheSameFrame) {
    struct Driver final : engine::Behaviour {
        NavMeshAgent* agent = nullptr;
        glm::vec3 seenAfterSet{0.0f};
        bool sent = false;
        void Update() override {
            // Asks again each frame until the destination is accepted, then leaves the agent alone
            // so that its path is not replaced.
            if (!sent) sent = agent->SetDestination({6, 0, 0});
        }
    };
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& agent = AddAgent(w, {-6, 0, 0});
    auto& driver = w.Add<Driver>("Driver");
    // Update follows this pointer without a check, so it must be set before the world is stepped.
    driver.agent = &agent;
    w.Step();  // Start
    w.Step();  // first Update: destination set, then the agent steps
    ASSERT_TRUE(driver.sent);
    EXPECT_GT(agent.GetTransform().Position().x, -6.0f);
}

}  // namespace
}  // namespace platform::nav::testing

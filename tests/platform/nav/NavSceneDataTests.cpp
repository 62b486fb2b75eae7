/*
 * Loads the scene "Yard" from the fixture folder, checks that the authored values reach the
 * surface and agent components, then uses both by querying the built mesh and sending the agent
 * across it.
 */
#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace platform::nav::testing {
namespace {

using engine::testing::TestWorld;

TEST(NavSceneData, ALevelsAuthoredSurfaceAndAgentWalkAsWritten) {
    // The component types are registered in setup, before LoadScene has to create them from the
    // scene's data.
    TestWorld w({.contentRoot = NAV_FIXTURES,
                 .setup = [](engine::World& world) { RegisterNavComponents(world.Registry()); }});
    w.LoadScene("Yard");
    auto* surface = w->FindObjectOfType<NavMeshSurface>();
    auto* agent = w->FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(surface->settings.cellSize, 0.2f);
    EXPECT_FLOAT_EQ(agent->speed, 5.0f);
    EXPECT_EQ(agent->areaMask, 1);
    // Built at wake, at the object's height (it stands at y = 2).
    auto& nav = w->Module<NavMesh>();
    NavMeshHit hit;
    ASSERT_TRUE(nav.SamplePosition({3, 2, 3}, hit, 0.5f, AllAreas));
    EXPECT_NEAR(hit.position.y, 2.0f, 0.15f);
    // The triangle list is area 3: invisible to the agent's mask.
    EXPECT_TRUE(nav.SamplePosition({25, 2, 0}, hit, 0.5f, 1 << 3));
    EXPECT_FALSE(nav.SamplePosition({25, 2, 0}, hit, 0.5f, 1 << 0));

    ASSERT_TRUE(agent->SetDestination({5, 2, -5}));
    // Both conditions are needed: zero velocity alone could hold before the agent sets off, and a
    // short remaining distance alone while it is still moving.
    ASSERT_TRUE(w.RunUntil(
        [&] { return agent->RemainingDistance() <= 0.5f && agent->Velocity() == glm::vec3(0); }, 20.0));
    // The agent comes to rest 0.4 to 0.6 m from the target, not on it.
    EXPECT_NEAR(glm::distance(agent->GetTransform().Position(), glm::vec3(5, 2, -5)), 0.5f, 0.1f);
}

}  // namespace
}  // namespace platform::nav::testing

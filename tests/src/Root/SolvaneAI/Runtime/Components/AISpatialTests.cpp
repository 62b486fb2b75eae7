// Cover seeking on a real navigation mesh and real colliders: the sight test, the candidate rules,
// the choice of a spot behind cover, and the routines the trigger volume starts and stops.

#include <gtest/gtest.h>

#include "Root/SolvaneAI/Runtime/Components/AISpatial.h"
#include "engine_testkit/TestWorld.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace corvel::testing::ai {
namespace {

using SolvaneAI::Runtime::Components::AISpatial;
constexpr int PlayerLayer = 3;
constexpr int CoverLayer = 6;

struct CoverWorld {
    platform::engine::testing::TestWorld world;
    AISpatial* spatial = nullptr;
    platform::nav::NavMeshAgent* agent = nullptr;
    platform::engine::GameObject* target = nullptr;
    std::vector<platform::nav::NavBox> holes;

    CoverWorld() {
        target = &world.Create("Player");
        target->SetLayer(PlayerLayer);
        target->GetTransform().SetPosition(glm::vec3(0, 0.5f, 6));
        target->AddComponent<platform::physics::SphereCollider>().SetRadius(0.4f);

        auto& enemy = world.Create("Enemy");
        enemy.GetTransform().SetPosition(glm::vec3(0, 0, -6));
        // A body moved by its agent, as enemies are: triggers need a body on one side.
        enemy.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        auto& volume = enemy.AddComponent<platform::physics::SphereCollider>();
        volume.SetRadius(15.0f);
        volume.SetIsTrigger(true);
        agent = &enemy.AddComponent<platform::nav::NavMeshAgent>();
        spatial = &enemy.AddComponent<AISpatial>();
        spatial->_collider = &volume;
        spatial->Agent = agent;
        spatial->_lineOfSightLayers = 1u << PlayerLayer;
        spatial->_coverLayers = 1u << CoverLayer;
        spatial->_coverSensitivity = -0.5f;
    }
    // An obstacle of the given height standing on the floor, with its footprint cut from the mesh.
    void Obstacle(const std::string& name, const glm::vec3& at, float height) {
        auto& go = world.Create(name);
        go.SetLayer(CoverLayer);
        go.GetTransform().SetPosition(glm::vec3(at.x, height * 0.5f, at.z));
        go.AddComponent<platform::physics::BoxCollider>().SetSize(glm::vec3(2, height, 2));
        holes.push_back(platform::nav::NavBox{
            {at.x, -0.25f, at.z}, {2.0f, 0.5f, 2.0f}, {1, 0, 0, 0}, platform::nav::areas::NotWalkable});
    }
    void BuildMesh() {
        auto& go = world.Create("Level");
        go.SetActive(false);
        auto& surface = go.AddComponent<platform::nav::NavMeshSurface>();
        surface.boxes.push_back(platform::nav::NavBox{{0, -0.5f, 0}, {40, 1, 40}, {1, 0, 0, 0}, 0});
        for (const auto& hole : holes)
            surface.boxes.push_back(hole);
        go.SetActive(true);
        platform::physics::PhysicsScene::Of(world.GetWorld()).SyncTransforms();
        agent->Warp(agent->GetTransform().Position());
    }
    glm::vec3 Destination() const { return agent->Destination(); }
};

TEST(AISpatial, SeesATargetWithinItsWideConeWhenTheRayHitsAndNotOneBehindIt) {
    struct Case {
        float degrees;
        bool seen;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {110, true}, {180, false}}) {
        CoverWorld w;
        const float r = glm::radians(c.degrees);
        // The enemy faces +z; the target stands at the angle, 4 away.
        w.target->GetTransform().SetPosition(glm::vec3(0, 0, -6) +
                                             glm::vec3(std::sin(r), 0, std::cos(r)) * 4.0f);
        platform::physics::PhysicsScene::Of(w.world.GetWorld()).SyncTransforms();
        EXPECT_EQ(w.spatial->CheckLineOfSight(w.target->GetTransform()), c.seen) << c.degrees << " degrees";
        EXPECT_EQ(w.spatial->IsHiding(), c.seen);
    }
}

TEST(AISpatial, TakesTheSpotBehindAnObstacleSeenFromTheTarget) {
    CoverWorld w;
    w.Obstacle("Crate", glm::vec3(0, 0, 0), 2.0f);
    w.BuildMesh();
    w.spatial->HidePass(w.target->GetTransform());
    const glm::vec3 spot = w.Destination();
    EXPECT_LT(spot.z, -0.5f);  // on the far side from the target at z = 6
    EXPECT_LT(glm::distance(glm::vec2(spot.x, spot.z), glm::vec2(0, 0)), 3.0f);
}

TEST(AISpatial, NeverUsesAnObstacleTooNearTheTargetOrTooLow) {
    for (const auto& [name, at, height] : std::vector<std::tuple<std::string, glm::vec3, float>>{
             {"near the target", glm::vec3(0, 0, 2), 2.0f}, {"too low", glm::vec3(0, 0, 0), 1.2f}}) {
        CoverWorld w;
        w.Obstacle(name, at, height);
        w.BuildMesh();
        const glm::vec3 before = w.Destination();
        w.spatial->HidePass(w.target->GetTransform());
        EXPECT_EQ(w.Destination(), before) << name;
    }
}

TEST(AISpatial, TriesTheObstacleNearerToTheAgentFirst) {
    CoverWorld w;
    w.Obstacle("Far", glm::vec3(6, 0, -2), 2.0f);
    w.Obstacle("Near", glm::vec3(-2, 0, -3), 2.0f);
    w.BuildMesh();
    w.spatial->HidePass(w.target->GetTransform());
    const glm::vec3 spot = w.Destination();
    EXPECT_LT(glm::distance(glm::vec2(spot.x, spot.z), glm::vec2(-2, -3)), 3.0f);
}

TEST(AISpatial, EnteringStartsHidingOrWatchingAndAnyLeavingStopsBoth) {
    CoverWorld w;
    w.Obstacle("Crate", glm::vec3(0, 0, 0), 2.0f);
    w.BuildMesh();
    w.world.Step(2);  // the target is inside the volume and in sight: hiding
    EXPECT_TRUE(w.spatial->IsHiding());

    // Another object leaving the volume stops hiding although the target is still inside.
    auto& passer = w.world.Create("Passer");
    passer.GetTransform().SetPosition(glm::vec3(3, 0.5f, -6));
    passer.AddComponent<platform::physics::SphereCollider>().SetRadius(0.2f);
    w.world.Step(2);
    passer.GetTransform().SetPosition(glm::vec3(100, 0.5f, 100));
    w.world.Step(2);
    EXPECT_FALSE(w.spatial->IsHiding());
    EXPECT_FALSE(w.spatial->IsWatching());
}

TEST(AISpatial, WatchesATargetOutOfSightEveryHalfSecondUntilItIsSeen) {
    CoverWorld w;
    w.BuildMesh();
    w.target->GetTransform().SetPosition(glm::vec3(0, 0.5f, -10));  // behind the enemy
    w.world.Step(2);
    EXPECT_TRUE(w.spatial->IsWatching());
    EXPECT_FALSE(w.spatial->IsHiding());
    w.target->GetTransform().SetPosition(glm::vec3(0, 0.5f, -2));  // now in front
    w.world.RunFor(0.6);
    EXPECT_TRUE(w.spatial->IsHiding());
    EXPECT_FALSE(w.spatial->IsWatching());
}

}  // namespace
}  // namespace corvel::testing::ai

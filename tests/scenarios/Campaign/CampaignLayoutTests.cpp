// The campaign's places, level by level on the whole game: the level loads; its walkable surface
// holds every piece of its layout that the physics holds (walls and cover carved out, platforms and
// ramps walked on), so what blocks a bullet blocks a walker; the navigation mesh lies under the
// player's start and under every enemy and spawn point, none of which stands inside a wall; every
// raised platform is reached on foot from the start; and the mission level's goals are all
// reachable, as is every spawn. From the files: no two levels share one layout, and the enemies of
// each level with more than a lone boss come from more than one side.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "CampaignSession.h"
#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace corvel::testing::campaign {
namespace {

using Json = nlohmann::json;

const std::vector<std::string> Levels = {"Level1", "Level2", "Level3", "Level4",  "Level5",  "Level6",
                                         "Level7", "Level8", "Level9", "Level10", "Level11", "Level12"};

Json ReadScene(const std::string& name) {
    std::ifstream in(std::string(CORVEL_CONTENT_DIR) + "/scenes/levels/" + name + ".json");
    EXPECT_TRUE(in.good()) << name;
    return Json::parse(in);
}

glm::vec3 Vec(const Json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Where the level puts someone: the player's start, each enemy, each spawn point (world positions
// of the authored placements; the scenes' roots stand at the origin).
struct Placement {
    std::string name;
    glm::vec3 at{0.0f};
};

void Collect(const Json& objects, glm::vec3 parent, bool underEnemies, std::vector<Placement>& out,
             glm::vec3& start) {
    for (const Json& o : objects) {
        const glm::vec3 at = parent + (o.contains("position") ? Vec(o["position"]) : glm::vec3(0.0f));
        const std::string name = o.value("name", "");
        const std::string prefab = o.value("prefab", "");
        bool spawn = false;
        if (o.contains("components"))
            for (const Json& c : o["components"])
                spawn = spawn || c["type"] == "SpawnPoint";
        if (prefab == "Player") start = at;
        if (spawn || (underEnemies && !prefab.empty())) out.push_back({name, at});
        if (o.contains("children") && o.value("active", true))
            Collect(o["children"], at, underEnemies || name == "Enemies", out, start);
    }
}

// The pieces of a layout, as the files give them: the prefab, where and how large.
std::vector<std::string> LayoutSignature(const Json& scene) {
    std::vector<std::string> out;
    for (const Json& o : scene["objects"])
        if (o.value("name", "") == "Layout")
            for (const Json& piece : o["children"])
                out.push_back(piece.dump());
    return out;
}

TEST(CampaignLayoutFiles, EveryLevelIsItsOwnPlaceAndItsEnemiesComeFromMoreThanOneSide) {
    std::set<std::vector<std::string>> seen;
    for (const std::string& name : Levels) {
        SCOPED_TRACE(name);
        const Json scene = ReadScene(name);
        const std::vector<std::string> layout = LayoutSignature(scene);
        EXPECT_GE(layout.size(), 12u) << "walls that bound it, cover and heights";
        EXPECT_TRUE(seen.insert(layout).second) << "the same layout as an earlier level";
        std::vector<Placement> spawns;
        glm::vec3 start(0.0f);
        Collect(scene["objects"], glm::vec3(0.0f), false, spawns, start);
        ASSERT_FALSE(spawns.empty());
        if (spawns.size() < 3) continue;  // a boss alone
        // The bearings of the spawns from the start, and the widest gap between neighbours.
        std::vector<float> bearings;
        for (const Placement& p : spawns)
            bearings.push_back(std::atan2(p.at.x - start.x, p.at.z - start.z));
        std::sort(bearings.begin(), bearings.end());
        float spread = 0.0f;
        for (std::size_t i = 1; i < bearings.size(); ++i)
            spread = std::max(spread, bearings[i] - bearings[0]);
        EXPECT_GT(glm::degrees(spread), 60.0f) << "every enemy comes from one direction";
    }
}

class CampaignLayout : public CampaignSession, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        CampaignSession::SetUp();
        const std::string& name = GetParam();
        const std::vector<std::string> order = LevelOrder();
        Levels().SetCurrentLevel(
            static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin()));
        ASSERT_TRUE(Load(name));
        ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
        scene = ReadScene(name);
        Collect(scene["objects"], glm::vec3(0.0f), false, spawns, start);
    }

    platform::nav::NavMesh& Nav() { return World().Module<platform::nav::NavMesh>(); }
    platform::physics::PhysicsScene& Physics() { return platform::physics::PhysicsScene::Of(World()); }
    platform::engine::LayerMask GroundMask() {
        return platform::engine::LayerMask{1} << World().Layers().NameToLayer("Ground");
    }

    // On the mesh: a mesh point close below or at the feet.
    bool OnMesh(glm::vec3 at, glm::vec3* found = nullptr) {
        platform::nav::NavMeshHit hit;
        if (!Nav().SamplePosition(at, hit, 1.0f, platform::nav::AllAreas)) return false;
        if (found != nullptr) *found = hit.position;
        return glm::length(glm::vec2(hit.position.x - at.x, hit.position.z - at.z)) < 0.5f &&
               std::abs(hit.position.y - at.y) < 0.6f;
    }
    bool Reaches(glm::vec3 from, glm::vec3 to) {
        platform::nav::NavMeshPath path;
        return Nav().CalculatePath(from, to, platform::nav::AllAreas, path) &&
               path.Status() == platform::nav::NavMeshPathStatus::PathComplete;
    }

    Json scene;
    std::vector<Placement> spawns;
    glm::vec3 start{0.0f};
};

TEST_P(CampaignLayout, TheWalkableSurfaceHoldsEveryPieceOfTheLayout) {
    auto* layout = World().Find("Layout");
    ASSERT_NE(layout, nullptr);
    const auto surfaces = World().FindObjectsOfType<platform::nav::NavMeshSurface>();
    ASSERT_EQ(surfaces.size(), 1u) << "one surface, so that the level is one walkable piece";
    const auto& surface = *surfaces.front();
    const glm::mat4 toWorld = surface.GetTransform().LocalToWorldMatrix();
    int pieces = 0;
    for (auto* collider : layout->GetComponentsInChildren<platform::physics::Collider>()) {
        if (collider->IsTrigger()) continue;
        ++pieces;
        const auto& t = collider->GetTransform();
        SCOPED_TRACE(collider->GetGameObject().Name());
        const glm::vec3 centre = t.TransformPoint(collider->Shape().center);
        const glm::vec3 size = collider->Shape().size * t.LossyScale();
        bool held = false;
        for (const auto& box : surface.boxes) {
            const glm::vec3 c = glm::vec3(toWorld * glm::vec4(box.center, 1.0f));
            const float turn = std::abs(glm::dot(glm::normalize(box.rotation), t.Rotation()));
            held = held || (glm::length(c - centre) < 0.01f && glm::length(box.size - size) < 0.01f &&
                            turn > 0.9999f);
        }
        EXPECT_TRUE(held) << "a piece the walkers do not know of";
    }
    EXPECT_GE(pieces, 12);
}

TEST_P(CampaignLayout, TheMeshLiesUnderEveryStartAndSpawnNoneInsideAWallAndEveryPlatformIsReached) {
    ASSERT_TRUE(OnMesh(start)) << "the player's start";
    ASSERT_FALSE(spawns.empty());
    for (const Placement& p : spawns) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(OnMesh(p.at)) << "at " << p.at.x << ", " << p.at.y << ", " << p.at.z;
        for (float up : {0.5f, 1.2f})
            EXPECT_FALSE(Physics().CheckSphere(p.at + glm::vec3(0, up, 0), 0.35f, GroundMask(),
                                               platform::physics::QueryTriggerInteraction::Ignore))
                << "inside a wall, " << up << " m up";
    }
    int platforms = 0;
    for (auto* collider : World().Find("Layout")->GetComponentsInChildren<platform::physics::Collider>()) {
        const std::string name = collider->GetGameObject().Name();
        if (name.rfind("Platform", 0) != 0) continue;
        ++platforms;
        SCOPED_TRACE(name);
        const auto& t = collider->GetTransform();
        const glm::vec3 top = t.Position() + glm::vec3(0, t.LossyScale().y * 0.5f, 0);
        glm::vec3 onTop(0.0f);
        ASSERT_TRUE(OnMesh(top, &onTop)) << "its top is walkable";
        EXPECT_GT(onTop.y, 0.8f);
        EXPECT_TRUE(Reaches(start, onTop)) << "a ramp leads up to it";
    }
    EXPECT_GE(platforms, 1) << "heights";
}

TEST_P(CampaignLayout, TheEnemiesSightStopsAtTheLayoutsPieces) {
    // Cover only hides a player from an enemy whose sight the layout's pieces block.
    const auto eyes = World().FindObjectsOfType<SolvaneAI::Runtime::Components::AIVision>();
    for (const auto* vision : eyes) {
        SCOPED_TRACE(vision->GetGameObject().Name());
        for (auto* collider :
             World().Find("Layout")->GetComponentsInChildren<platform::physics::Collider>()) {
            if (collider->IsTrigger()) continue;
            const platform::engine::LayerMask layer = platform::engine::LayerMask{1}
                                                      << collider->GetGameObject().Layer();
            EXPECT_NE(vision->GetVisionOcclusionLayerMask() & layer, 0u) << collider->GetGameObject().Name();
        }
    }
}

TEST_P(CampaignLayout, EveryGoalAndEverySpawnIsReachedOnFootFromTheStart) {
    std::vector<Placement> goals;
    if (auto* gate = World().Find("YardGate")) goals.push_back({"YardGate", gate->GetTransform().Position()});
    for (const Placement& p : spawns)
        goals.push_back(p);
    for (const char* name : {"ExitPortal", "FloorButton", "TreasureChest", "SecretKey"})
        if (auto* o = World().Find(name)) {
            glm::vec3 at = o->GetTransform().Position();
            at.y = 0.0f;
            goals.push_back({name, at});
        }
    for (const Placement& goal : goals) {
        SCOPED_TRACE(goal.name);
        EXPECT_TRUE(Reaches(start, goal.at));
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLayout, ::testing::ValuesIn(Levels),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace corvel::testing::campaign

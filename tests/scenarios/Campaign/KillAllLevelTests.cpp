// The first level on the whole game, played by a scripted player: it picks up the badge, brings
// down the three behaviour-tree sentinels and the brute behind them, and the level hands over to
// the reward screen with its scores; the screen counts them up on real time while the game stands
// still, pays the cubes, saves the result, posts the score and continues to the level selector.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CampaignSession.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Root/CubePickupScripts/CubePickupManager.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Shared/SolvaneLevelDifficulty.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/sdk/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace corvel::testing::campaign {
namespace {

// The difficulty the player picked, and what its difficulty points make of the level's 150 HP.
struct Difficulty {
    Shared::SolvaneLevelDifficulty difficulty;
    int difficultyScore;
};
void PrintTo(const Difficulty& d, std::ostream* os) {
    *os << static_cast<int>(d.difficulty);
}

class KillAllLevel : public CampaignSession, public ::testing::WithParamInterface<Difficulty> {
protected:
    void SetUp() override {
        CampaignSession::SetUp();
        Levels().SetCurrentLevel(0);
        Levels().SetCurrentLevelDifficulty(GetParam().difficulty);
        ASSERT_TRUE(Load("Level1"));
        ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
        FindPlayer();
        RunFor(1.5);  // the pickups settle
    }
};

TEST_P(KillAllLevel, AScriptedPlayerFinishesTheFirstLevelAndTheRewardScreenPaysSavesPostsAndContinues) {
    const int difficultyScore = GetParam().difficultyScore;
    const int total = difficultyScore + 30 + 15 + 60;
    const double start = loop.GameTime();
    const int cubesBefore = Cubes();
    EXPECT_EQ(hub->aliveEnemies, 4);
    TakeRifle();

    // the badge on the way
    auto* badge = World().Find("Badge");
    ASSERT_NE(badge, nullptr);
    WalkTo(badge->GetTransform().Position());
    RunFor(0.3);
    EXPECT_EQ(hub->collectiblesGathered[1], 1);

    // the sentinels run their own trees and shoot back while they see the player
    // (the cube bursts scatter the same way on every run)
    World().FindObjectOfType<ZQ::Scripts::Root::CubePickupScripts::CubePickupManager>()->Random().seed(5);
    const glm::vec3 post = controller->GetTransform().Position();
    for (const char* name : {"SentinelA", "SentinelB", "SentinelC"}) {
        SCOPED_TRACE(name);
        auto* sentinel = World().Find(name);
        ASSERT_NE(sentinel, nullptr);
        ASSERT_NE(sentinel->GetComponent<SolvaneAI::Runtime::BehaviorTreeRunner>()->GetTree(), nullptr);
        const glm::vec3 at = sentinel->GetTransform().Position();
        ASSERT_TRUE(ShootDown(*sentinel));
        // over to where it fell, for its cubes, and back
        WalkTo(at);
        RunFor(1.0);
        WalkTo(post);
    }
    EXPECT_GT(hub->cubes, 0) << "the HUD counts the cubes the player collects";
    EXPECT_LT(health->health, 100) << "the sentinels hit back";
    EXPECT_TRUE(Stepped("Take down the sentinels"));
    EXPECT_EQ(Cubes(), cubesBefore + 100) << "their side mission pays on the spot";
    EXPECT_EQ(hub->aliveEnemies, 1);

    auto* brute = World().Find("Brute");
    ASSERT_NE(brute, nullptr);
    ASSERT_TRUE(ShootDown(*brute, [](platform::engine::GameObject& go) {
        return go.GetComponent<platform::npcai::NpcHealth>()->IsDead();
    }));
    Step(2);
    EXPECT_EQ(hub->aliveEnemies, 0);
    EXPECT_TRUE(hub->LevelWon());
    EXPECT_GT(health->health, 0);
    EXPECT_LT(loop.GameTime() - start, 120.0) << "a short first level";

    // five seconds later the reward screen takes over and the game stands still
    ASSERT_TRUE(RunUntilTrue([&] { return loop.TimeScale() == 0.0f; }, 6.0));
    auto& screen = RewardScreen();
    EXPECT_TRUE(screen.Visible->Value());
    RunFor(2.0);  // 300 ms between the score lines, on real time
    // The brute alone leaves a record (HP 150, x = 90): kills 1 x 60, no death 15, the badge 30;
    // the difficulty adds 150 x 0.25, 0.5 or 1.
    EXPECT_EQ(screen.TotalKillScore->Value(), 60);
    EXPECT_EQ(screen.HeadShotScore->Value(), 0);
    EXPECT_EQ(screen.NoDeathScore->Value(), 15);
    EXPECT_EQ(screen.CollectableScore->Value(), 30);
    EXPECT_EQ(screen.DifficultyScore->Value(), difficultyScore);
    EXPECT_EQ(screen.FinalScore->Value(), total);

    EXPECT_EQ(Cubes(), cubesBefore + 100 + hub->cubes) << "the side mission and the cubes picked up are paid";
    EXPECT_EQ(Levels().GetLevelPoints(0, GetParam().difficulty), total) << "the result is saved";
    EXPECT_EQ(Levels().GetCurrentLevel(), 1) << "and the next level is current";
    EXPECT_TRUE(Levels().IsLevelUnlocked(1));
    const auto& calls = App().Resolve<platform::sdk::GameServices>().Calls();
    bool posted = false;
    for (const auto& call : calls.Records())
        posted = posted || (call.Name == "GameServices.ReportScore" &&
                            call.Arguments.rfind(std::to_string(total) + ",", 0) == 0);
    EXPECT_TRUE(posted) << calls.Text();

    // the level's reward screen shows the lines, and its continue button leaves for the level selector
    auto* totalLine = World().Find("TotalScore");
    ASSERT_NE(totalLine, nullptr);
    EXPECT_TRUE(totalLine->ActiveInHierarchy());
    EXPECT_EQ(totalLine->GetComponent<platform::ui::Text>()->GetText(), std::to_string(total));
    World().Find("RewardContinueButton")->GetComponent<platform::ui::Button>()->Press();
    ASSERT_TRUE(RunUntilTrue(
        [&] {
            const std::string active = World().Scenes().ActiveSceneName();
            return active == "LevelSelector_Tessik" || active == "LevelSelector_TESSIK";
        },
        30.0));
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, KillAllLevel,
                         ::testing::Values(Difficulty{Shared::SolvaneLevelDifficulty::Easy, 37},
                                           Difficulty{Shared::SolvaneLevelDifficulty::Normal, 75},
                                           Difficulty{Shared::SolvaneLevelDifficulty::Hard, 150}));

// The other kill-all levels, each played on Easy by the same scripted player from its start: it
// turns on every enemy the hub counts, nearest first, goes where no wall or cover stands between
// them, and shoots it down; the last one wins the level. The enemies fight back, and the player
// has to live through it.
class KillAllLevels : public CampaignSession, public ::testing::WithParamInterface<const char*> {
protected:
    // Nothing of the level's layout between a standing player's eyes at `from` and the body at `to`.
    bool ClearShot(glm::vec3 from, glm::vec3 to) {
        const glm::vec3 eye = from + glm::vec3(0, 1.5f, 0);
        const glm::vec3 d = to + glm::vec3(0, 1.0f, 0) - eye;
        const float length = glm::length(d);
        platform::physics::RaycastHit hit;
        const auto ground = platform::engine::LayerMask{1} << World().Layers().NameToLayer("Ground");
        return !platform::physics::PhysicsScene::Of(World()).Raycast(
            {eye, d / length}, hit, length, ground, platform::physics::QueryTriggerInteraction::Ignore);
    }
    // Where to shoot `to` from: where the player stands when it is near and in sight, else the
    // nearest walkable point in sight of it 6 to 12 m away (none: stay).
    std::optional<glm::vec3> FiringSpot(glm::vec3 me, glm::vec3 to) {
        const float distance = glm::length(glm::vec2(to.x - me.x, to.z - me.z));
        if (distance <= 14.0f && ClearShot(me, to)) return std::nullopt;
        auto& nav = World().Module<platform::nav::NavMesh>();
        std::optional<glm::vec3> best;
        for (float radius : {12.0f, 9.0f, 6.0f})
            for (int k = 0; k < 16; ++k) {
                const float a = glm::radians(22.5f * static_cast<float>(k));
                const glm::vec3 p = to + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * radius;
                platform::nav::NavMeshHit hit;
                if (!nav.SamplePosition(p, hit, 0.5f, platform::nav::AllAreas) || hit.position.y > 0.3f)
                    continue;
                if (!ClearShot(hit.position, to)) continue;
                if (!best || glm::length(hit.position - me) < glm::length(*best - me)) best = hit.position;
            }
        return best;
    }
};

TEST_P(KillAllLevels, AScriptedPlayerClearsTheLevelAndLivesThroughIt) {
    const std::string name = GetParam();
    const std::vector<std::string> order = LevelOrder();
    Levels().SetCurrentLevel(static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin()));
    ASSERT_TRUE(Load(name));
    ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
    FindPlayer();
    RunFor(1.5);
    TakeRifle();
    const double start = loop.GameTime();
    const int counted = hub->aliveEnemies;
    int rounds = 0;
    while (hub->aliveEnemies > 0 && rounds++ < 80) {
        const glm::vec3 me = controller->GetTransform().Position();
        platform::engine::GameObject* nearest = nullptr;
        float best = 1e9f;
        for (auto* marker : hub->enemiesRoot->GetGameObject().GetComponentsInChildren<EnemyType>()) {
            auto& go = marker->GetGameObject();
            if (go.IsDestroyed()) continue;
            if (auto* npc = go.GetComponent<platform::npcai::NpcHealth>(); npc != nullptr && npc->IsDead())
                continue;
            const float d = glm::length(go.GetTransform().Position() - me);
            if (d < best) {
                best = d;
                nearest = &go;
            }
        }
        ASSERT_NE(nearest, nullptr);
        // Within rifle reach of it, keeping the distance, where no wall or cover stands between.
        const glm::vec3 to = nearest->GetTransform().Position();
        if (const auto spot = FiringSpot(me, to)) WalkTo(*spot);
        ShootDown(
            *nearest,
            [](platform::engine::GameObject& go) {
                auto* npc = go.GetComponent<platform::npcai::NpcHealth>();
                return npc != nullptr && npc->IsDead();
            },
            6.0);
        Step(2);
        ASSERT_GT(health->health, 0) << "the player went down with " << hub->aliveEnemies << " of " << counted
                                     << " left";
    }
    EXPECT_EQ(hub->aliveEnemies, 0);
    EXPECT_TRUE(hub->LevelWon());
    EXPECT_EQ(hub->playerDeathCount, 0);
    ASSERT_TRUE(RunUntilTrue([&] { return loop.TimeScale() == 0.0f; }, 6.0));
    EXPECT_TRUE(RewardScreen().Visible->Value());
    std::cout << name << ": " << counted << " enemies in " << (loop.GameTime() - start) << " s, health left "
              << health->health << "\n";
}

INSTANTIATE_TEST_SUITE_P(Campaign, KillAllLevels,
                         ::testing::Values("Level3", "Level5", "Level7", "Level9", "Level10", "Level11"));

}  // namespace
}  // namespace corvel::testing::campaign

// The boss levels on the whole game: each loads from the menu, its boss wakes once the player is
// in, fights, and falls; its death counts at the level hub like any enemy's, so the level is won
// and handed to the reward screen. The finale's sentinels count as well.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CampaignSession.h"
#include "Root/BossSystem/Boss.h"
#include "Root/DungeonStuff/BossController.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "platform/engine/SceneManager.h"

namespace corvel::testing::campaign {
namespace {

using SolvaneAI::Runtime::Components::AIHealth;

struct BossCase {
    std::string level;
    std::string boss;
    std::vector<std::string> escorts;
};
void PrintTo(const BossCase& c, std::ostream* os) {
    *os << c.level << " (" << c.boss << ")";
}

class BossLevel : public CampaignSession, public ::testing::WithParamInterface<BossCase> {
protected:
    // Hits of 50, two a second, on the target's health until it is gone.
    bool Bring(platform::engine::GameObject& target, double limit) {
        const platform::engine::ObjectRef<platform::engine::GameObject> ref(&target);
        int frame = 0;
        return RunUntilTrue(
            [&] {
                if (!ref || ref->IsDestroyed()) return true;
                // the fight is the boss's, not the player's survival
                health->health = 100;
                health->isInvincible = true;
                if (++frame % 30 == 0) ref->GetComponent<AIHealth>()->TakeDamage(50.0f, {});
                return false;
            },
            limit);
    }
};

TEST_P(BossLevel, TheBossWakesFightsAndItsDeathWinsTheLevel) {
    const BossCase& c = GetParam();
    const std::vector<std::string> order = LevelOrder();
    const auto index = std::find(order.begin(), order.end(), c.level) - order.begin();
    Levels().SetCurrentLevel(static_cast<int>(index));
    ASSERT_TRUE(Load(c.level));
    ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
    FindPlayer();
    auto* bossObject = World().Find(c.boss);
    ASSERT_NE(bossObject, nullptr);
    auto* boss = bossObject->GetComponent<BossFight::BossSystem::Boss>();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntilTrue([&] { return boss->IsActivated(); }, 5.0)) << "the boss wakes";
    EXPECT_EQ(boss->Player(), &controller->GetGameObject());
    EXPECT_EQ(hub->aliveEnemies, static_cast<int>(1 + c.escorts.size()));
    const int cubesBefore = Cubes();

    // It comes for the player; once it has arrived the player steps into the band in front of it
    // where its blows land, and it lands something.
    bool hit = false;
    const std::string scene = World().Scenes().ActiveSceneName();
    EXPECT_TRUE(RunUntilTrue(
        [&] {
            if (World().Scenes().ActiveSceneName() != scene) return true;  // reported below
            hit = hit || health->health < 100;
            health->health = 100;
            const glm::vec3 at = boss->GetTransform().Position();
            const glm::vec3 me = controller->GetTransform().Position();
            if (glm::length(glm::vec2(me.x - at.x, me.z - at.z)) < 4.0f && boss->IsInRange) {
                const glm::vec3 forward = boss->GetTransform().Forward();
                controller->GetTransform().SetPosition(glm::vec3(at.x, 0.05f, at.z) +
                                                       glm::vec3(forward.x, 0, forward.z) * 5.0f);
            }
            return hit;
        },
        40.0));
    ASSERT_EQ(World().Scenes().ActiveSceneName(), scene) << "the player is still in the level";
    ASSERT_TRUE(hit);

    for (const std::string& name : c.escorts) {
        auto* escort = World().Find(name);
        ASSERT_NE(escort, nullptr) << name;
        ASSERT_TRUE(Bring(*escort, 10.0)) << name;
    }
    ASSERT_TRUE(Bring(*bossObject, 120.0));
    Step(2);
    EXPECT_TRUE(Stepped("Defeat the boss"));
    EXPECT_EQ(Cubes(), cubesBefore + 100) << "its kill finished the level's side mission, which pays";
    EXPECT_EQ(hub->aliveEnemies, 0);
    EXPECT_TRUE(hub->LevelWon());
    ASSERT_TRUE(RunUntilTrue(
        [&] {
            health->health = 100;  // what the boss left behind still strikes
            health->isInvincible = true;
            return loop.TimeScale() == 0.0f;
        },
        6.0))
        << "the reward screen takes over";
    EXPECT_TRUE(RewardScreen().Visible->Value());
}

INSTANTIATE_TEST_SUITE_P(Campaign, BossLevel,
                         ::testing::Values(BossCase{"Level4", "ConstructOfJustice", {}},
                                           BossCase{"Level8", "TheCommander", {}},
                                           BossCase{"Level12",
                                                    "ConstructOfJustice",
                                                    {"SentinelA", "SentinelB", "SentinelC", "SentinelD"}}),
                         [](const ::testing::TestParamInfo<BossCase>& info) { return info.param.level; });

// The dungeon as a campaign level: its guardian wakes, falls to the player's shots, and its kill
// finishes the level's one-step quest line.
TEST_F(BossLevel, TheDungeonsGuardianFallsAndItsKillFinishesTheLevel) {
    using ZQ::Scripts::Root::DungeonStuff::BossController;
    Levels().SetCurrentLevel(5);
    ASSERT_EQ(Levels().GetCurrentLevelName(), "Level6");
    ASSERT_TRUE(Load("Level6"));
    ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
    FindPlayer();
    EXPECT_TRUE(hub->isUsingMissionManager);
    auto* guardian = World().Find("DungeonBoss")->GetComponent<BossController>();
    ASSERT_NE(guardian, nullptr);
    ASSERT_TRUE(RunUntilTrue([&] { return guardian->isActive; }, 6.0)) << "the guardian wakes";
    controller->GetTransform().SetPosition({0, 0.05f, 6});
    int shots = 0;
    ASSERT_TRUE(RunUntilTrue(
        [&] {
            health->health = 100;
            if (guardian->bossState == BossController::BossState::Dead) return true;
            if (++shots % 15 == 0) guardian->TakeDamage(20);
            return false;
        },
        200.0));
    RunFor(0.5);
    EXPECT_TRUE(hub->LevelWon()) << "the guardian's kill was the quest line's last step";
    EXPECT_TRUE(Stepped("Defeat the dungeon's guardian"));
    ASSERT_TRUE(RunUntilTrue([&] { return loop.TimeScale() == 0.0f; }, 6.0));
}

}  // namespace
}  // namespace corvel::testing::campaign

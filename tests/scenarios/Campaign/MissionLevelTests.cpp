// The mission level on the whole game, played by a scripted player through every step of its quest
// line: the raiders the runner places, the key it gives, the yard gate opened by walking into it,
// the generator parts, the gate closed behind, the Warden; then the hand-over to the reward screen
// with the scores of the three defeated enemies and both parts. On the way the HUD's path button
// draws the walkable way to the current goal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CampaignSession.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Root/Missions/MissionHandler.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Missions/DoorMissionDispatcher.h"
#include "Root/Player/Missions/MissionGoalVisualFeedback.h"
#include "Root/Player/Pickups/CollectiblePickup.h"
#include "Shared/GameDefault.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/render/LineRenderer.h"

using namespace Corvel;

namespace corvel::testing::campaign {
namespace {

class MissionLevel : public CampaignSession {
protected:
    void SetUp() override {
        CampaignSession::SetUp();
        Levels().SetCurrentLevel(1);
        ASSERT_TRUE(Load("Level2"));
        ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
        FindPlayer();
        RunFor(1.5);  // the runner's start-up and the spawn manager's second
    }
    std::vector<platform::engine::GameObject*> Placed() {
        std::vector<platform::engine::GameObject*> out;
        for (auto* marker : hub->enemiesRoot->GetGameObject().GetComponentsInChildren<EnemyType>())
            if (!marker->GetComponent<platform::npcai::NpcHealth>()->IsDead())
                out.push_back(&marker->GetGameObject());
        return out;
    }
    bool KillPlaced() {
        for (auto* enemy : Placed()) {
            if (!ShootDown(*enemy, [](platform::engine::GameObject& go) {
                    return go.GetComponent<platform::npcai::NpcHealth>()->IsDead();
                }))
                return false;
            Step(2);
        }
        return true;
    }
};

TEST_F(MissionLevel, AScriptedPlayerRunsTheQuestLineToTheRewardScreen) {
    TakeRifle();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "Take down the raiders");
    ASSERT_EQ(Placed().size(), 2u) << "the runner asked for two raiders";

    // The HUD's path button draws the way to the raiders for three seconds.
    auto* goal = World().FindObjectOfType<P::MissionGoalVisualFeedback>();
    ASSERT_NE(goal, nullptr);
    auto* line = goal->GetGameObject().GetComponentInChildren<platform::render::LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    World().FindObjectOfType<P::InGameHUDManager>()->ShowPathTarget();
    Step();
    ASSERT_GE(line->PositionCount(), 2);
    EXPECT_LT(glm::distance(line->GetPosition(line->PositionCount() - 1), glm::vec3(4, 0, 12)), 1.0f)
        << "it ends at the raiders";
    RunFor(3.1);
    EXPECT_EQ(line->PositionCount(), 0);

    ASSERT_TRUE(KillPlaced());
    ASSERT_TRUE(RunUntilTrue([&] { return StepIs("Open the yard gate"); }, 2.0));
    // The key sends the line to the gate.
    ASSERT_GE(line->PositionCount(), 2);
    EXPECT_LT(glm::distance(line->GetPosition(line->PositionCount() - 1), glm::vec3(0, 0, 8)), 1.5f)
        << "it ends at the gate";

    auto* gate = World().FindObjectOfType<P::DoorMissionDispatcher>();
    ASSERT_NE(gate, nullptr);
    const glm::vec3 gateAt = gate->GetTransform().Position();
    WalkTo(gateAt);
    RunFor(0.2);
    EXPECT_TRUE(gate->currentStatus) << "the key opened it";
    EXPECT_EQ(steps.back(), "Collect the generator parts");
    WalkTo({0, 0, 3});

    ASSERT_TRUE(RunUntilTrue(
        [&] {
            return hub->collectiblesRoot->GetGameObject()
                       .GetComponentsInChildren<P::CollectiblePickup>()
                       .size() == 2u;
        },
        3.0));
    RunFor(1.5);  // the parts settle
    for (auto* part :
         hub->collectiblesRoot->GetGameObject().GetComponentsInChildren<P::CollectiblePickup>()) {
        WalkTo(part->GetTransform().Position());
        RunFor(0.3);
    }
    ASSERT_TRUE(RunUntilTrue([&] { return StepIs("Close the yard gate behind you"); }, 2.0));

    RunFor(2.0);  // the gate listens again
    WalkTo(gateAt);
    RunFor(0.2);
    EXPECT_FALSE(gate->currentStatus);
    WalkTo({0, 0, 3});
    ASSERT_TRUE(RunUntilTrue([&] { return Placed().size() == 1u; }, 3.0)) << "the Warden comes";
    EXPECT_NE(std::find(steps.begin(), steps.end(), "Defeat the Warden"), steps.end());
    ASSERT_TRUE(KillPlaced());
    RunFor(0.5);
    EXPECT_TRUE(hub->LevelWon());

    ASSERT_TRUE(RunUntilTrue([&] { return loop.TimeScale() == 0.0f; }, 6.0));
    RunFor(2.0);
    // Two raiders of 150 and the Warden of 100 (x = 80): kills 3 x 53, no death 40, both parts 80;
    // on Easy the difficulty adds 400 x 0.25.
    auto& screen = RewardScreen();
    EXPECT_EQ(screen.TotalKillScore->Value(), 159);
    EXPECT_EQ(screen.HeadShotScore->Value(), 0);
    EXPECT_EQ(screen.NoDeathScore->Value(), 40);
    EXPECT_EQ(screen.CollectableScore->Value(), 80);
    EXPECT_EQ(screen.DifficultyScore->Value(), 100);
    EXPECT_EQ(screen.FinalScore->Value(), 379);
    EXPECT_EQ(Levels().GetLevelPoints(1), 379);
}

// A run that ends inside the level (the player quits the game there) still removes the quest line
// it saved: the removal is answered before the world ends, so the next start finds no line.
TEST_F(MissionLevel, QuittingTheGameInsideTheLevelRemovesItsSavedQuestLine) {
    TakeRifle();
    ASSERT_TRUE(KillPlaced());
    ASSERT_TRUE(RunUntilTrue([&] { return StepIs("Open the yard gate"); }, 2.0));
    auto* runner = World().FindObjectOfType<ZQ::Scripts::Root::Missions::MissionHandler>();
    ASSERT_NE(runner, nullptr);
    runner->SaveProgress();  // as a scene event would
    RunFor(0.5);
    ASSERT_TRUE(App().Resolve<Domain::DataAccess::IUserDataAccess>().GetQuestLine(2).has_value())
        << "the progress is saved";

    controller = nullptr;
    wm = nullptr;
    hub = nullptr;
    session.reset();
    Shared::GameDefault::GameStatus = 0;
    session.emplace(loop, Root::Installers::GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(), std::nullopt,
                                                               "0.1.100", &calendar});
    ASSERT_TRUE(RunUntilTrue(
        [&] { return Shared::GameDefault::GameStatus == 1 && World().Scenes().ActiveSceneName() == "Main"; },
        60.0));
    EXPECT_FALSE(App().Resolve<Domain::DataAccess::IUserDataAccess>().GetQuestLine(2).has_value())
        << "the line was removed when the level ended with the run";
}

}  // namespace
}  // namespace corvel::testing::campaign

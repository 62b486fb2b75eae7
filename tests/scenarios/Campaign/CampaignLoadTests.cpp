// Every level of the title data's order, loaded from the menu the way the game loads it: the
// scene comes up behind the level loading screen, its player assembles and takes the screen down
// itself, the hub counts what the level holds, and nothing is reported broken on the way.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CampaignSession.h"
#include "Root/Player/Core/EnemyType.h"
#include "Shared/GlobalState.h"
#include "View/UI/Footer/FooterView.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/SceneManager.h"

using namespace Corvel;

namespace corvel::testing::campaign {
namespace {

using Level = platform::engine::EngineLog::Level;

class CampaignLoad : public CampaignSession {};

TEST_F(CampaignLoad, ANewPlayersFirstPlayOpensTheFirstLevelWhichTakesTheLoadingScreenDown) {
    ASSERT_TRUE(Shared::GlobalState::IsNewGame) << "a fresh data folder is a new player";
    auto* footer = World().FindObjectOfType<View::UI::Footer::FooterViewSimple>(true);
    ASSERT_NE(footer, nullptr);
    Windows().CloseAllWindow();  // the first menu's promotion and daily reward
    RunFor(0.6);
    footer->_playButton->Press();
    ASSERT_TRUE(
        RunUntilTrue([&] { return World().Scenes().ActiveSceneName() == LevelOrder().front(); }, 30.0));
    EXPECT_EQ(LevelOrder().front(), "Level1");
    EXPECT_TRUE(LoadingShown()) << "the footer leaves the screen to the level";
    ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0)) << "the level's player takes it down";
    EXPECT_FALSE(Shared::GlobalState::IsNewGame);
    FindPlayer();
    EXPECT_TRUE(
        RunUntilTrue([&] { return controller->playerMode == P::PlayerController::PlayerMode::Active; }, 3.0));
}

TEST_F(CampaignLoad, EveryLevelOfTheOrderLoadsFromTheMenuAndReleasesTheLoadingScreen) {
    // The enemies each kill-all and boss level counts at its start; the mission levels count
    // only what their quest line places.
    const std::map<std::string, int> enemies = {
        {"Level1", 4}, {"Level3", 5}, {"Level4", 1},  {"Level5", 7},   {"Level7", 8},
        {"Level8", 1}, {"Level9", 8}, {"Level10", 9}, {"Level11", 10}, {"Level12", 5},
    };
    const std::vector<std::string> order = LevelOrder();
    ASSERT_EQ(order.size(), 12u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& name = order[i];
        SCOPED_TRACE(name);
        ASSERT_TRUE(Load("Main", true));
        RunFor(0.5);
        Levels().SetCurrentLevel(static_cast<int>(i));
        ASSERT_EQ(Levels().GetCurrentLevelName(), name);
        const std::string marker = "campaign test: loading " + name;
        World().Log().Log(marker);
        ASSERT_TRUE(Load(name)) << "the scene is in the catalogue and builds";
        EXPECT_TRUE(LoadingShown());
        ASSERT_TRUE(RunUntilTrue([&] { return !LoadingShown(); }, 10.0));
        FindPlayer();
        EXPECT_TRUE(RunUntilTrue(
            [&] { return controller->playerMode == P::PlayerController::PlayerMode::Active; }, 3.0));
        EXPECT_TRUE(hub->playerIsReady);
        if (const auto it = enemies.find(name); it != enemies.end()) {
            EXPECT_EQ(hub->aliveEnemies, it->second);
            EXPECT_EQ(static_cast<int>(
                          hub->enemiesRoot->GetGameObject().GetComponentsInChildren<EnemyType>().size()),
                      it->second);
        }
        // What went wrong since the load began.
        std::string errors;
        bool after = false;
        for (const auto& e : World().Log().Entries()) {
            if (e.text == marker) after = true;
            if (after && e.level >= Level::Error) errors += e.text + "\n";
        }
        EXPECT_EQ(errors, "");
    }
}

}  // namespace
}  // namespace corvel::testing::campaign

// The whole start-up on the shipped content and the embedded backend, on virtual time: a new player
// reaches the menu scene with the start-up's completion reported, and the same data folder starts
// again as a returning player.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Installers/GameSession.h"
#include "Shared/GameDefault.h"
#include "common/TempDir.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace Corvel::Root::Installers {
namespace {

using ::testing::HasSubstr;

class StartUpRoad : public ::testing::Test {
protected:
    StartUpRoad() : data("corvel-startup-road") { Shared::GameDefault::GameStatus = 0; }
    ~StartUpRoad() override { Shared::GameDefault::GameStatus = 0; }

    // Runs a session until the menu scene is up (or `limit` virtual seconds pass).
    bool RunToMenu(double limit = 60.0) {
        platform::loop::MainLoop loop;
        GameSession session(loop, GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100"});
        const bool reached = loop.RunUntil(
            [&] {
                session.WaitForWork();
                return Shared::GameDefault::GameStatus == 1 &&
                       session.World().Scenes().ActiveSceneName() == "Main";
            },
            limit);
        firstSceneError = session.FirstSceneError();
        versionName = session.World().Prefs().GetString(Shared::GameDefault::VersionKey);
        for (const auto& e : session.World().Log().Entries())
            log += e.text + "\n";
        return reached;
    }
    std::string Analytics() {
        std::ifstream in(data / "analytics-events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    corvel::testing::TempDir data;
    std::string firstSceneError;
    std::string versionName;
    std::string log;
};

TEST_F(StartUpRoad, ANewPlayerReachesTheMenuAndComesBackAsAReturningPlayer) {
    ASSERT_TRUE(RunToMenu()) << firstSceneError << "\n" << log;
    EXPECT_EQ(versionName, Shared::GameDefault::LocalSaveVersion);
    // The events sent before the analytics SDK has started are dropped, as it drops them; the
    // start-up's completion comes after.
    EXPECT_THAT(Analytics(), HasSubstr("AppInitialization_easy_Completed"));

    Shared::GameDefault::GameStatus = 0;
    ASSERT_TRUE(RunToMenu()) << firstSceneError << "\n" << log;
}

}  // namespace
}  // namespace Corvel::Root::Installers

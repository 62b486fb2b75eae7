// Scene changes through the scene-loader use case on the engine's scene manager: what each loading
// screen is told and when, activation held back until asked, the ammunition reset's place, and a
// load the engine cannot make, which takes the game back to the menu scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "App/Services/Host/LoopHost.h"
#include "App/Services/Host/WorldHost.h"
#include "App/Services/SceneLoader/EngineSceneLoaderService.h"
#include "Domain/UseCases/SceneLoader/SceneLoaderUseCase.h"
#include "InterfacesAdapters/Loading/LoadingController.h"
#include "InterfacesAdapters/Loading/LoadingPresenter.h"
#include "common/InventoryDouble.h"
#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/SceneManager.h"

using namespace Corvel;
using namespace Corvel::Domain;
using namespace Corvel::Domain::UseCases::SceneLoader;

namespace corvel::testing::domain {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Lt;

// A loading screen that keeps what it is told, with the frame of each call.
class ScreenDouble final : public Services::WindowService::IShowView,
                           public Services::WindowService::IHideView,
                           public Services::SceneLoader::ILoadProgress {
public:
    // Both screens and the ammunition double write to one log held by reference, so a test can
    // compare the order of calls across them. The entries do not name the screen, which is why
    // tests also look at each double's own fields.
    explicit ScreenDouble(std::vector<std::string>& log) : _log(log) {}
    void Show() override {
        shown = true;
        _log.push_back("shown");
    }
    void Hide() override {
        shown = false;
        _log.push_back("hidden");
    }
    // Progress stays out of the shared log: the number of reports depends on how many frames a
    // load takes, and the tests compare the log entry by entry.
    void ReportProgress(float p) override { reports.push_back(p); }
    bool shown = false;
    std::vector<float> reports;

private:
    std::vector<std::string>& _log;
};

class AmmoDouble final : public corvel::testing::InventoryDouble {
public:
    // The world pointer is taken by reference because it is still null when the fixture builds
    // this double. The lambda reads it only when a reset happens, and by then the fixture's
    // constructor has filled it in.
    AmmoDouble(std::vector<std::string>& log, const platform::engine::World*& world) {
        onResetAmmo = [&log, &world] { log.push_back("ammo reset in " + world->ActiveScene().Name()); };
    }
};

class SceneChanges : public ::testing::Test {
protected:
    // The scene files and the catalogue are written before the world is made on the folder. The
    // service and the hosts then need the world, and the use case needs all of them, so the order
    // of these steps matters.
    SceneChanges() : content("corvel-scene-loader") {
        std::filesystem::create_directories(content / "scenes");
        nlohmann::ordered_json catalog;
        for (const char* name : {"Main", "Level1"}) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement. For "Main" it holds one object named "MainRoot".
            std::ofstream(content / "scenes" / (std::string(name) + ".json"))
                << R"({"objects": [{"name": ")" << name << R"(Root"}]})";
            catalog["scenes"].push_back({{"name", name}, {"file", std::string("scenes/") + name + ".json"}});
        }
        std::ofstream(content / "catalog.json") << catalog.dump();
        world = std::make_unique<platform::engine::testing::TestWorld>(
            platform::engine::testing::TestWorld::Options{.contentRoot = content.Path()});
        worldPtr = &world->GetWorld();
        service = std::make_unique<App::Services::SceneLoader::EngineSceneLoaderService>(world->GetWorld());
        loopHost = std::make_unique<App::Services::Host::LoopHost>(world->Loop());
        worldHost = std::make_unique<App::Services::Host::WorldHost>(world->GetWorld());
        // One double stands in for three of the level screen's parameters, so showing, hiding and
        // progress of a level load all end up in the same object.
        loader = std::make_unique<SceneLoaderUseCase>(*service, startScreen, levelScreen, levelScreen,
                                                      levelScreen, ammo, *worldHost, *loopHost, *worldHost);
    }

    // Steps the world until the task completes, and gives false if it has not done so within the
    // limit of 10.0. Tests assert this before they call Result, so a load that hangs fails the
    // test at that point.
    template <class T>
    bool Run(platform::async::Task<T>& task) {
        return world->RunUntil([&] { return task.IsCompleted(); }, 10.0);
    }
    std::string Active() { return (*world)->ActiveScene().Name(); }

    // Declaration order matters here. The log and the world pointer come before the doubles that
    // hold references to them, and destruction runs backwards: the use case goes first, then the
    // hosts and the service, then the world they refer to, and the folder last.
    corvel::testing::TempDir content;
    std::vector<std::string> log;
    const platform::engine::World* worldPtr = nullptr;
    ScreenDouble startScreen{log};
    ScreenDouble levelScreen{log};
    AmmoDouble ammo{log, worldPtr};
    std::unique_ptr<platform::engine::testing::TestWorld> world;
    std::unique_ptr<App::Services::SceneLoader::EngineSceneLoaderService> service;
    std::unique_ptr<App::Services::Host::LoopHost> loopHost;
    std::unique_ptr<App::Services::Host::WorldHost> worldHost;
    std::unique_ptr<SceneLoaderUseCase> loader;
};

TEST_F(SceneChanges, ALevelLoadReportsZeroThenRawValuesBelowTheThresholdThenOneOnce) {
    auto task = loader->LoadLevelWithLoadingScreen("Level1", true);
    ASSERT_TRUE(Run(task));
    task.Result();
    const auto& r = levelScreen.reports;
    // Three is the least that can show the whole pattern: the opening zero, one raw value and the
    // closing one.
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.front(), 0.0f);
    EXPECT_EQ(r.back(), 1.0f);
    // The range leaves out the last report. With all the others below 0.89, the value 1 can occur
    // only once, at the end.
    EXPECT_THAT(std::vector<float>(r.begin(), r.end() - 1), Each(Lt(0.89f)));
    EXPECT_TRUE(startScreen.reports.empty());
}

TEST_F(SceneChanges, ALevelLoadActivatesAtOnceAndHidesTheScreen200MsLaterOnlyWithAutoHide) {
    // Both passes run in the same world, so the second starts with Level1 already active. That is
    // why its expected log names Level1 where the first names Untitled.
    for (const bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide ? "autoHide" : "kept up");
        // Each pass starts with an empty log, a stopped game clock and a hidden cursor, so the
        // checks below pass only if the load itself brings the clock and the cursor back.
        log.clear();
        (*world)->Loop().SetTimeScale(0.0f);
        (*world)->App().SetCursorVisible(false);
        auto task = loader->LoadLevelWithLoadingScreen("Level1", autoHide);
        // No frame has run since the call, so the cursor and the screen must already have changed
        // when the call returns its task.
        EXPECT_TRUE((*world)->App().CursorVisible());
        EXPECT_TRUE(levelScreen.shown);
        // In the second pass the scene name matches from the start, so it is the time scale going
        // back to 1 that marks the activation there.
        world->RunUntil([&] { return Active() == "Level1" && (*world)->Loop().TimeScale() == 1.0f; });
        const double activeAt = (*world)->Loop().RealTime();
        EXPECT_EQ(Active(), "Level1");
        ASSERT_TRUE(Run(task));
        task.Result();
        if (autoHide) {
            EXPECT_FALSE(levelScreen.shown);
            // Measured on the real clock from the activation seen above: anything from 0.15 to
            // 0.25 seconds passes, which leaves room for whole frames.
            EXPECT_NEAR((*world)->Loop().RealTime() - activeAt, 0.2, 0.05);
        } else {
            // One second is five times the 200 ms delay, so a hide that was merely late would show
            // up here.
            world->RunFor(1.0);
            EXPECT_TRUE(levelScreen.shown) << "the level hides it itself";
        }
        // The reset comes after the load and before the switch: the scene it sees is the old one.
        const std::vector<std::string> expected =
            autoHide ? std::vector<std::string>{"shown", "ammo reset in Untitled", "hidden"}
                     : std::vector<std::string>{"shown", "ammo reset in Level1"};
        EXPECT_EQ(log, expected) << "the ammunition is reset after the load, before the switch";
    }
}

TEST_F(SceneChanges, AReloadResetsTheAmmunitionBeforeItsLoadAndHidesOnlyWithBothFlags) {
    // A reload needs a level to reload, so Level1 is made active first.
    auto first = loader->LoadLevelWithLoadingScreen("Level1", true);
    ASSERT_TRUE(Run(first));
    struct Case {
        bool useScreen, autoHide;
        std::vector<std::string> log;
    };
    // The first case sets autoHide without the screen: the flag alone must not produce a "hidden"
    // entry.
    for (const Case& c : std::vector<Case>{{false, true, {"ammo reset in Level1"}},
                                           {true, false, {"shown", "ammo reset in Level1"}},
                                           {true, true, {"shown", "ammo reset in Level1", "hidden"}}}) {
        log.clear();
        // Put back by hand because the second case leaves the screen up, and the flag would
        // otherwise carry over into the third.
        levelScreen.shown = false;
        auto task = loader->ReloadCurrentScene(c.useScreen, c.autoHide);
        ASSERT_TRUE(Run(task));
        task.Result();
        // Runs past the 200 ms delay, so a hide arriving after the task has ended would still
        // reach the log.
        world->RunFor(0.5);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Active(), "Level1");
        EXPECT_EQ(levelScreen.shown, c.useScreen && !c.autoHide);
    }
}

TEST_F(SceneChanges, TheStartUpLoadLeavesActivationToItsScreen) {
    auto task = loader->Load("Main");
    ASSERT_TRUE(Run(task));
    task.Result();
    // The screen is told 1 although the scene is not active yet: here the last report means ready,
    // not switched.
    EXPECT_EQ(startScreen.reports.back(), 1.0f);
    world->RunFor(1.0);
    EXPECT_NE(Active(), "Main") << "loaded, not active";
    EXPECT_FALSE(levelScreen.shown);

    // The start-up screen's start command activates it and hides the screen.
    InterfacesAdapters::Loading::LoadingViewModel viewModel;
    // Set by hand, as no presenter is attached to this view model. The later false can then only
    // come from the start command.
    viewModel.Visible->SetValue(true);
    InterfacesAdapters::Loading::LoadingController controller(viewModel, *service);
    viewModel.StartCommand->Execute();
    EXPECT_FALSE(viewModel.Visible->Value());
    // The command asks for the activation, but the switch needs frames to take place, so the world
    // is stepped before the active scene is read.
    world->Step(2);
    EXPECT_EQ(Active(), "Main");
    controller.Dispose();
}

// A change that cannot load ends the load: the player is taken back to the menu scene behind the
// loading screen, which then goes, instead of waiting on it for ever; the error is logged once.
TEST_F(SceneChanges, AChangeThatCannotLoadGoesBackToTheMenuAndHidesTheScreen) {
    // This is well-formed JSON, so the load fails on the unknown component type and not on
    // parsing.
    const char* broken = R"({"objects": [{"name": "X", "components": [{"type": "NoSuchComponent"}]}]})";
    std::ofstream(content / "scenes" / "Broken.json") << broken;
    (*world)->Scenes().RegisterScene("Broken", "scenes/Broken.json");
    struct Case {
        const char* name;
        std::function<platform::async::Task<>()> change;
        std::vector<std::string> log;
        const char* error;
    };
    // The lambdas do their work only when the loop calls them. The reload case overwrites Level1's
    // file, so it has to stay last: every pass begins by loading Level1 from that file. The second
    // "shown" in the first two logs belongs to the trip back to the menu; the reload has only that
    // one, but two resets, since it resets before its own load.
    const std::vector<Case> cases = {
        {"a scene the registry does not know",
         [&] { return loader->LoadLevelWithLoadingScreen("../scenes/Level1", false); },
         {"shown", "shown", "ammo reset in Level1", "hidden"},
         "../scenes/Level1"},
        {"a broken scene file",
         [&] { return loader->LoadLevelWithLoadingScreen("Broken", true); },
         {"shown", "shown", "ammo reset in Level1", "hidden"},
         "NoSuchComponent"},
        {"a reload of a scene whose file broke",
         [&] {
             std::ofstream(content / "scenes" / "Level1.json", std::ios::trunc) << broken;
             return loader->ReloadCurrentScene(false, false);
         },
         {"ammo reset in Level1", "shown", "ammo reset in Level1", "hidden"},
         "Scene 'Level1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before ended in the menu scene, so Level1 is loaded again to give each change
        // the same starting point.
        auto to = loader->LoadLevelWithLoadingScreen("Level1", true);
        ASSERT_TRUE(Run(to));
        ASSERT_EQ(Active(), "Level1");
        // Cleared after the preparing load, so the entries and the single error counted below
        // belong to the failing change alone.
        log.clear();
        (*world)->Log().Clear();
        (*world)->Loop().SetTimeScale(0.0f);

        auto task = c.change();
        ASSERT_TRUE(Run(task)) << "ends instead of waiting for ever";
        // The failure is dealt with inside the use case, so a caller sees a task that ended
        // normally.
        EXPECT_FALSE(task.IsFaulted());
        EXPECT_EQ(Active(), "Main");
        EXPECT_FALSE(levelScreen.shown);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ((*world)->Loop().TimeScale(), 1.0f);
        EXPECT_EQ((*world)->Log().Count(platform::engine::EngineLog::Level::Error), 1u);
        EXPECT_TRUE((*world)->Log().Contains(c.error, platform::engine::EngineLog::Level::Error));
        EXPECT_TRUE((*world)->Loop().UnhandledErrors().empty());
    }
}

TEST_F(SceneChanges, AMenuSceneThatCannotLoadHidesTheScreenAndEndsTheLoad) {
    std::ofstream(content / "scenes" / "Main.json", std::ios::trunc) << "{";
    auto task = loader->LoadLevelWithLoadingScreen("Main", true);
    ASSERT_TRUE(Run(task));
    EXPECT_FALSE(task.IsFaulted());
    // There is one "shown" and no reset: when the menu scene itself cannot load, no second trip to
    // it is started.
    EXPECT_THAT(log, ElementsAre("shown", "hidden"));
    EXPECT_EQ((*world)->Log().Count(platform::engine::EngineLog::Level::Error), 1u);
}

TEST(LoadingPresenter, LogsEachReportAndPassesItOn) {
    platform::engine::testing::TestWorld w;
    InterfacesAdapters::Loading::LoadingViewModel viewModel;
    InterfacesAdapters::Loading::LoadingPresenter presenter(viewModel, w.Log());
    presenter.Show();
    presenter.ReportProgress(0.5f);
    EXPECT_TRUE(viewModel.Visible->Value());
    // 0.5 has an exact binary form, so comparing for equality is sound and the logged text is
    // short.
    EXPECT_EQ(viewModel.Progress->Value(), 0.5f);
    EXPECT_TRUE(w.Log().Contains("Progress: 0.5"));
    presenter.Hide();
    EXPECT_FALSE(viewModel.Visible->Value());
}

}  // namespace
}  // namespace corvel::testing::domain

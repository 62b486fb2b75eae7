// The exit-level and no-lives windows: what each answer does to the window stack, the scene and
// the browser, and their authored windows (the prefabs) driven through their buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Installers/GameRegistration.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelController.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelPresenter.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayController.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayPresenter.h"
#include "InterfacesAdapters/Privacy/PrivacyPresenter.h"
#include "View/UI/ExitLevel/ExitLevelView.h"
#include "View/UI/NoLives/NoLivesView.h"
#include "common/DebugLog.h"
#include "common/SilentAudio.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters;

namespace corvel::testing::monetization {
namespace {

// Stands in for the scene loader and writes down only the loads made behind the loading screen, as
// the scene name plus how the screen ends: a call with "Main" and true is stored as "Main
// auto-hide", one with false as "Main held". The other calls finish at once and leave no record,
// so an empty list means that no such load was asked for.
class Loads final : public Domain::UseCases::SceneLoader::ISceneLoader {
public:
    platform::async::Task<> Load(std::string) override { co_return; }
    platform::async::Task<> LoadLevelWithLoadingScreen(std::string sceneName, bool autoHide) override {
        loads.push_back(sceneName + (autoHide ? " auto-hide" : " held"));
        co_return;
    }
    platform::async::Task<> ReloadCurrentScene(bool, bool) override { co_return; }
    void ActivateScene() override {}
    std::vector<std::string> loads;
};

class Windows : public ::testing::Test {
protected:
    static constexpr const char* Link = "https://corvel.example/paid";

    // Comes first because the no-lives controller below is built with this world's App(). Members
    // are built in declaration order and destroyed in reverse, so the world also outlives
    // everything that uses it.
    platform::engine::testing::TestWorld world{
        {.contentRoot = CORVEL_CONTENT_DIR,
         .setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); }}};
    corvel::testing::SilentAudio audio;
    corvel::testing::DebugLog log;
    App::Services::EventDispatcher::EventDispatcher bus;
    // Has to stay below bus, audio and log, which its constructor takes, and above the presenters
    // and controllers, which take it.
    Domain::Services::WindowService::WindowService windows{bus, audio, log};
    Loads loader;
    // A second window that the tests put underneath the one under test, to tell closing the whole
    // stack from closing the top window.
    Privacy::PrivacyViewModel otherVm;
    Privacy::PrivacyPresenter other{otherVm, windows};
    ExitLevel::ExitLevelViewModel exitVm;
    // Building a presenter with the window service is all the set-up it gets here; after that
    // ShowWindow with the presenter's type is enough to make its view model visible.
    ExitLevel::ExitLevelPresenter exitPresenter{exitVm, windows};
    ExitLevel::ExitLevelController exitController{exitVm, windows, loader};
    NoLivesPlay::NoLivesPlayViewModel noLivesVm;
    NoLivesPlay::NoLivesPlayPresenter noLivesPresenter{noLivesVm, windows, log};
    NoLivesPlay::NoLivesPlayController noLivesController{noLivesVm, windows, Link, log, world->App()};
};

TEST_F(Windows, StayingInTheLevelClosesEveryOpenWindowNotOnlyThisOne) {
    windows.ShowWindow<Privacy::PrivacyPresenter>();
    windows.ShowWindow<ExitLevel::ExitLevelPresenter>();
    ASSERT_TRUE(exitVm.Visible->Value());
    exitVm.Close->Execute();
    EXPECT_FALSE(exitVm.Visible->Value());
    EXPECT_FALSE(otherVm.Visible->Value());
    EXPECT_FALSE(windows.AnyWindowShow());
    // Staying must not touch the scene, so not even one load may be recorded.
    EXPECT_TRUE(loader.loads.empty());
}

TEST_F(Windows, LeavingTheLevelClosesEveryWindowThenLoadsTheMenuBehindTheLoadingScreen) {
    windows.ShowWindow<Privacy::PrivacyPresenter>();
    windows.ShowWindow<ExitLevel::ExitLevelPresenter>();
    exitVm.Exit->Execute();
    EXPECT_FALSE(windows.AnyWindowShow());
    // Comparing the whole list also fails on a second load or on a loading screen that is held.
    EXPECT_EQ(loader.loads, std::vector<std::string>{"Main auto-hide"});
}

TEST_F(Windows, ThePaidEditionLinkOpensOnEveryPressAndTheWindowStaysOpen) {
    windows.ShowWindow<NoLivesPlay::NoLivesPlayPresenter>();
    noLivesVm.PurchaseCommand->Execute();
    noLivesVm.PurchaseCommand->Execute();
    // Two presses must give two entries, so the command may not switch itself off after its first
    // use.
    EXPECT_EQ(world->App().OpenedUrls(), (std::vector<std::string>{Link, Link}));
    EXPECT_TRUE(noLivesVm.Visible->Value());
}

// The counterpart of the exit-level tests: the stack is built the same way, but here the privacy
// window underneath has to survive.
TEST_F(Windows, LeavingTheNoLivesWindowClosesOnlyTheTopWindow) {
    windows.ShowWindow<Privacy::PrivacyPresenter>();
    windows.ShowWindow<NoLivesPlay::NoLivesPlayPresenter>();
    noLivesVm.ExitCommand->Execute();
    EXPECT_FALSE(noLivesVm.Visible->Value());
    EXPECT_TRUE(otherVm.Visible->Value());
}

TEST_F(Windows, ThePresentersLeaveTheTimeScaleAlone) {
    // Sets a known value first, so that the exact comparison below fails if either presenter
    // assigns another one while it is shown.
    world.Loop().SetTimeScale(1.0f);
    windows.ShowWindow<ExitLevel::ExitLevelPresenter>();
    windows.ShowWindow<NoLivesPlay::NoLivesPlayPresenter>();
    EXPECT_EQ(world.Loop().TimeScale(), 1.0f);
}

// The authored windows: shown while their view model is visible, each button sending its command.
TEST_F(Windows, TheAuthoredExitLevelWindowFollowsItsViewModelAndItsButtons) {
    auto& window =
        world->Instantiate(platform::engine::ObjectTemplate(world->Scenes().GetPrefab("ExitLevelWindow")));
    auto* view = window.GetComponent<View::UI::ExitLevel::ExitLevelView>();
    ASSERT_NE(view, nullptr);
    view->Configure(exitVm);
    // By the end of this step the window must have taken over the hidden state of the view model
    // it was configured with.
    world.Step();
    EXPECT_FALSE(window.ActiveSelf()) << "hidden until shown";
    // No step follows the call: the window has to become active within ShowWindow itself, and each
    // press below acts just as directly.
    windows.ShowWindow<ExitLevel::ExitLevelPresenter>();
    EXPECT_TRUE(window.ActiveSelf());
    view->_closeMark->Press();
    EXPECT_FALSE(window.ActiveSelf()) << "the close mark closes it";
    // Every closing button hides the window, so it is shown again before the next button is tried.
    windows.ShowWindow<ExitLevel::ExitLevelPresenter>();
    view->_closeButton->Press();
    EXPECT_FALSE(window.ActiveSelf());
    windows.ShowWindow<ExitLevel::ExitLevelPresenter>();
    view->_exitButton->Press();
    // The two closing presses before this one loaded nothing, so the single entry belongs to the
    // exit button.
    EXPECT_EQ(loader.loads, std::vector<std::string>{"Main auto-hide"});
    world->Destroy(window);
    // Lets the destruction take effect before the view model changes again. A subscription that
    // outlived the view would then reach into a destroyed object.
    world.Step();
    exitVm.Visible->SetValue(true);  // nothing follows a destroyed view
}

TEST_F(Windows, TheAuthoredNoLivesWindowFollowsItsViewModelAndItsButtons) {
    auto& window =
        world->Instantiate(platform::engine::ObjectTemplate(world->Scenes().GetPrefab("NoLivesWindow")));
    auto* view = window.GetComponent<View::UI::NoLives::NoLivesView>();
    ASSERT_NE(view, nullptr);
    view->Configuration(noLivesVm);
    world.Step();
    EXPECT_FALSE(window.ActiveSelf());
    windows.ShowWindow<NoLivesPlay::NoLivesPlayPresenter>();
    ASSERT_TRUE(window.ActiveSelf());
    view->_purchaseButton->Press();
    EXPECT_EQ(world->App().OpenedUrls().size(), 1u);
    EXPECT_TRUE(window.ActiveSelf());
    // The purchase left the window open, so it can be pressed again without being shown anew;
    // after this exit it has to be.
    view->_exitButton->Press();
    EXPECT_FALSE(window.ActiveSelf());
    windows.ShowWindow<NoLivesPlay::NoLivesPlayPresenter>();
    view->_closeButton->Press();
    EXPECT_FALSE(window.ActiveSelf());
}

}  // namespace
}  // namespace corvel::testing::monetization

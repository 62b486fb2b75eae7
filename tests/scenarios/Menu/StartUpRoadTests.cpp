// The whole start-up on the shipped content and the embedded backend, on virtual time: a new player
// reaches the menu scene with the start-up's completion reported, and the same data folder starts
// again as a returning player.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "App/Services/Serializer/EngineJsonSerializer.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "App/Services/Server/Playfab/PlayFabDefaultAndroid.h"
#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/IPowerUpDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Installers/AppInstaller.h"
#include "Installers/GameSession.h"
#include "InterfacesAdapters/Loading/LevelLoadingPresenter.h"
#include "InterfacesAdapters/Loading/LoadingPresenter.h"
#include "InterfacesAdapters/NoInternet/NoInternetPresenter.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "InterfacesAdapters/Splash/SplashPresenter.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "View/Transitions/FadeIn.h"
#include "View/Transitions/FadeOut.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using ::testing::HasSubstr;

// Plays the start-up to its end and then looks at what it left behind. RunToMenu builds a loop and
// a session of its own, runs them until the menu is up and copies out the error, the saved version
// and the log, because the session is gone when it returns. The data folder belongs to the fixture
// and outlives those sessions, which makes a second run a returning player's. The other test keeps
// its session alive and questions the application container directly.
class StartUpRoad : public ::testing::Test {
protected:
    StartUpRoad() : data("corvel-startup-road") { Shared::GameDefault::GameStatus = 0; }
    ~StartUpRoad() override { Shared::GameDefault::GameStatus = 0; }

    // Runs a session until the menu scene is up (or `limit` virtual seconds pass).
    bool RunToMenu(double limit = 60.0) {
        // Declared before the session, which refers to it and so has to be destroyed first.
        platform::loop::MainLoop loop;
        GameSession session(loop,
                            GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100"});
        const bool reached = loop.RunUntil(
            [&] {
                session.WaitForWork();
                // The status is set in shared state while the scene belongs to this session; both
                // have to hold before the menu counts as reached.
                return Shared::GameDefault::GameStatus == 1 &&
                       session.World().Scenes().ActiveSceneName() == "Main";
            },
            limit);
        // Filled in whether or not the menu was reached, so a failed run can still say why.
        firstSceneError = session.FirstSceneError();
        versionName = session.World().Prefs().GetString(Shared::GameDefault::VersionKey);
        // Appended, not replaced: after two runs the failure message holds the log of both.
        for (const auto& e : session.World().Log().Entries())
            log += e.text + "\n";
        return reached;
    }
    // Reads the file after the session has ended. A missing file gives an empty text, so the check
    // on it fails with a plain mismatch.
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
    // Read from the preferences at the end of the first run, which began with an empty data
    // folder: the version is there because the start-up saved it.
    EXPECT_EQ(versionName, Shared::GameDefault::LocalSaveVersion);
    // The events sent before the analytics SDK has started are dropped, as it drops them; the
    // start-up's completion comes after.
    EXPECT_THAT(Analytics(), HasSubstr("AppInitialization_easy_Completed"));

    // The first run left the status at 1 and it outlives the session. Without this line half of
    // the second run's condition would hold before its start-up had done anything.
    Shared::GameDefault::GameStatus = 0;
    ASSERT_TRUE(RunToMenu()) << firstSceneError << "\n" << log;
}

// Every id the composition root binds answers the class it names, and a repository answers its
// data-access contract and its preload with one instance.
TEST_F(StartUpRoad, TheApplicationContainerAnswersEveryIdWithTheClassItNames) {
    platform::loop::MainLoop loop;
    GameSession session(loop, GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100"});
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            session.WaitForWork();
            // The first scene has to be done as well as the status set, since its error is read
            // next. The scene's name is not part of the condition, because the test asks the
            // container and not the menu.
            return session.FirstSceneDone() && Shared::GameDefault::GameStatus == 1;
        },
        60.0));
    // Done does not mean done well: a first scene that failed would leave its text here.
    ASSERT_EQ(session.FirstSceneError(), "");
    platform::di::Container& c = *session.World().Scenes().ApplicationContainer();
    using Refs = Shared::InjectionReferences;
    using Domain::Services::PreLoader::IPreLoaderService;
    auto same = [](const auto& a, const auto& b) {
        // A dynamic_cast to const void* gives the address of the whole object. An object that
        // implements two interfaces can have a different address for each of them, so the plain
        // references could differ, or not even compare, although one instance stands behind both.
        return dynamic_cast<const void*>(&a) == dynamic_cast<const void*>(&b);
    };
    // Two separate instances would let the preload fill one while the game reads from the other,
    // still empty. The pairs below guard the same rule for the other repositories and the audio
    // service.
    EXPECT_TRUE(same(c.Resolve<IPreLoaderService>(Refs::Weapon),
                     c.Resolve<Domain::DataAccess::IWeaponDataAccess>(Refs::Weapon)));
    EXPECT_TRUE(same(c.Resolve<IPreLoaderService>(Refs::LevelDataService),
                     c.Resolve<Domain::DataAccess::ILevelDataAccess>(Refs::LevelDataService)));
    EXPECT_TRUE(same(c.Resolve<IPreLoaderService>(Refs::PowerUp),
                     c.Resolve<Domain::DataAccess::IPowerUpDataAccess>(Refs::PowerUp)));
    EXPECT_TRUE(same(c.Resolve<IPreLoaderService>(Refs::AudioService),
                     c.Resolve<Domain::Services::Audio::IAudioService>(Refs::AudioService)));
    EXPECT_TRUE(same(c.Resolve<IPreLoaderService>(Refs::Icon),
                     c.Resolve<Domain::DataAccess::IIconDataAccess>(Refs::Icon)));
    EXPECT_TRUE(same(c.Resolve<IPreLoaderService>(Refs::Currency),
                     c.Resolve<Domain::DataAccess::ICurrencyDataAccess>(Refs::Currency)));
    // For these ids it is enough that a preloader can be built; the number is printed to tell
    // which one threw.
    for (int id : {Refs::UserService, Refs::LocalConfig, Refs::TitleData})
        EXPECT_NO_THROW(c.Resolve<IPreLoaderService>(id)) << id;
    using Domain::Services::Serializer::ISerializer;
    // Cast as a pointer, so a wrong class gives nullptr and a failed check, not an exception. The
    // same contract answers with a different class for each id, and this one is the binding
    // without an id.
    EXPECT_NE(dynamic_cast<App::Services::Serializer::RuntimeJsonSerializer*>(&c.Resolve<ISerializer>()),
              nullptr);
    EXPECT_NE(dynamic_cast<App::Services::Serializer::ExtendedJsonSerializer*>(
                  &c.Resolve<ISerializer>(Refs::ExtendedJson)),
              nullptr);
    EXPECT_NE(dynamic_cast<App::Services::Serializer::EngineJsonSerializer*>(
                  &c.Resolve<ISerializer>(Refs::EngineJson)),
              nullptr);
    using Domain::DataAccess::IAuthenticateService;
    // Without an id the login is the default Android one; the fallback id leads to the Google Play
    // one. Swapped bindings would compile just as well, so the classes are checked here.
    EXPECT_NE(dynamic_cast<App::Services::Server::Playfab::PlayFabDefaultAndroid*>(
                  &c.Resolve<IAuthenticateService>()),
              nullptr);
    EXPECT_NE(dynamic_cast<App::Services::Server::Playfab::PlayFabGooglePlay*>(
                  &c.Resolve<IAuthenticateService>(Refs::FallBackLogin)),
              nullptr);
    // Both transitions share one interface, so only the id tells the fade in from the fade out.
    EXPECT_NE(
        dynamic_cast<View::Transitions::FadeIn*>(&c.Resolve<View::Transitions::ITransition>(Refs::FadeIn)),
        nullptr);
    EXPECT_NE(
        dynamic_cast<View::Transitions::FadeOut*>(&c.Resolve<View::Transitions::ITransition>(Refs::FadeOut)),
        nullptr);
    EXPECT_EQ(c.Resolve<std::string>(Refs::LinkToPaidVersion), AppInstaller::DefaultLinkToPaidVersion);
    // Many objects can have a RectTransform; the name of its object shows that the id leads to the
    // intended one.
    EXPECT_EQ(c.Resolve<platform::ui::RectTransform>(Refs::DialogParent).GetGameObject().Name(), "Dialogs");
    // The settings window is composed and registered with the window service.
    c.Resolve<Domain::Services::WindowService::IWindowService>()
        .ShowWindow<InterfacesAdapters::Settings::SettingsPresenter>();
    // Read with no frame in between: showing the window sets the view model within the call.
    EXPECT_TRUE(c.Resolve<InterfacesAdapters::Settings::SettingsViewModel>().Visible->Value());
    using Domain::Services::WindowService::IShowView;
    EXPECT_NE(dynamic_cast<InterfacesAdapters::Loading::LoadingPresenter*>(
                  &c.Resolve<IShowView>(Refs::LoadingScreen)),
              nullptr);
    EXPECT_NE(dynamic_cast<InterfacesAdapters::Loading::LevelLoadingPresenter*>(
                  &c.Resolve<IShowView>(Refs::InteractiveLoading)),
              nullptr);
    EXPECT_NE(dynamic_cast<InterfacesAdapters::NoInternet::NoInternetPresenter*>(
                  &c.Resolve<IShowView>(Refs::NoInternet)),
              nullptr);
    // The splash is asked for by the contract that hides, where the three screens above are asked
    // for by the one that shows.
    EXPECT_NE(dynamic_cast<InterfacesAdapters::Splash::SplashPresenter*>(
                  &c.Resolve<Domain::Services::WindowService::IHideView>(Refs::Splash)),
              nullptr);
}

}  // namespace
}  // namespace corvel::testing::menu

#pragma once

// The start-up sequence, the entry point of the whole game.

#include <memory>

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Host/IFrameRate.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/Services/InternetChecker/ICheckInternet.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/AppInitialization/IAppInitializer.h"
#include "Domain/UseCases/IAP/InitIAPServices.h"
#include "Domain/UseCases/Login/ILoginRequester.h"
#include "Domain/UseCases/PreLoader/IPreLoader.h"
#include "Domain/UseCases/SceneLoader/IHideLoading.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Domain/UseCases/SceneLoader/IShowLoading.h"
#include "Domain/UseCases/Splash/ISplashScreen.h"
#include "Domain/UseCases/UserInitialization/IUserInitialization.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::AppInitialization {

// The last eager instance of the application container. Analytics use the area "Menus", difficulty
// Easy and score 0. Nothing but the connection and the login is retried, and those only when the
// player asks. Main thread only.
class AppInitializer final : public IAppInitializer, public platform::di::IInitializable {
public:
    AppInitializer(SceneLoader::ISceneLoader& sceneLoader,
                   UserInitialization::IUserInitialization& userInitialization,
                   PreLoader::IPreLoader& preLoader, Splash::ISplashScreen& splashScreen,
                   SceneLoader::IHideLoading& hideLoading, SceneLoader::IShowLoading& showLoading,
                   Services::Audio::IAudioService& audioService,
                   Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                   Login::ILoginRequester& loginRequester, Services::Debug::IDebugService& debugService,
                   DataAccess::IInventoryDataAccess& inventoryDataAccess,
                   IAP::InitIAPServices& initIapServices, Analytics::IAnalyticsService& analyticsService,
                   Services::InternetChecker::ICheckInternet& checkInternet,
                   Services::Host::IFrameRate& frameRate, Services::Host::IUnhandledErrorSink& errorSink);
    ~AppInitializer() override;

    bool IsInitialized() override { return _isInitialized && _isPreloaded; }
    // Starts the sequence as a fire-and-forget routine on the main loop and returns at once. An exception
    // from any step ends the routine and reaches the loop's unhandled-error report; the flags stay false
    // and GameStatus 0.
    void Initialize() override;
    // The handler of AppInitializationSequenceOver.
    void InitializationSequenceOver(const Services::EventDispatcher::ISignal& signal);

private:
    platform::async::Task<> Run();
    // Target frame rate 120; internet check (no connection: logged); analytics "AppInitialization" and
    // "UserLogin" started; login, else the fallback login (both failing: logged). Without a connection
    // or a login the no-internet window is shown and the sequence waits for its Retry, then runs again
    // from the frame rate on; a login's answer does not say why it failed, so every failed login is
    // taken for a backend out of reach. Then the splash's timed hide and the preload start together (the
    // preload is kept, not awaited); after the splash: the loading screen, the purchase service, 150 ms,
    // the preload's end, the user set-up, ammunition then weapons, 500 ms; "AppInitialization"
    // completed; the menu scene "Main" loaded; then the flags and GameDefault::GameStatus = 1. Waits run
    // on real time, so the sequence goes on while a pop-up holds the time scale at 0.
    platform::async::Task<> Sequence();
    // The connection check and the logins; false: the start-up cannot go on for now.
    platform::async::Task<bool> ConnectAndLogIn();

    SceneLoader::ISceneLoader& _sceneLoader;
    UserInitialization::IUserInitialization& _userInitialization;
    PreLoader::IPreLoader& _preLoader;
    Splash::ISplashScreen& _splashScreen;
    [[maybe_unused]] SceneLoader::IHideLoading& _hideLoading;  // received, not used by the sequence
    SceneLoader::IShowLoading& _showLoading;
    [[maybe_unused]] Services::Audio::IAudioService& _audioService;  // received, not used
    Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Login::ILoginRequester& _loginRequester;
    Services::Debug::IDebugService& _debugService;
    DataAccess::IInventoryDataAccess& _inventoryDataAccess;
    IAP::InitIAPServices& _initIapServices;
    Analytics::IAnalyticsService& _analyticsService;
    Services::InternetChecker::ICheckInternet& _checkInternet;
    Services::Host::IFrameRate& _frameRate;
    Services::Host::IUnhandledErrorSink& _errorSink;
    bool _isInitialized = false;
    bool _isPreloaded = false;
    platform::async::Task<> _sequence;  // stops with this object
};

}  // namespace Corvel::Domain::UseCases::AppInitialization

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::AppInitialization::AppInitializer> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        Corvel::Domain::UseCases::SceneLoader::ISceneLoader,
        Corvel::Domain::UseCases::UserInitialization::IUserInitialization,
        Corvel::Domain::UseCases::PreLoader::IPreLoader, Corvel::Domain::UseCases::Splash::ISplashScreen,
        platform::di::Id<Corvel::Domain::UseCases::SceneLoader::IHideLoading, Refs::LoadingScreen>,
        platform::di::Id<Corvel::Domain::UseCases::SceneLoader::IShowLoading, Refs::LoadingScreen>,
        platform::di::Id<Corvel::Domain::Services::Audio::IAudioService, Refs::AudioService>,
        Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
        Corvel::Domain::UseCases::Login::ILoginRequester, Corvel::Domain::Services::Debug::IDebugService,
        Corvel::Domain::DataAccess::IInventoryDataAccess, Corvel::Domain::UseCases::IAP::InitIAPServices,
        Corvel::Domain::UseCases::Analytics::IAnalyticsService,
        Corvel::Domain::Services::InternetChecker::ICheckInternet, Corvel::Domain::Services::Host::IFrameRate,
        Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};

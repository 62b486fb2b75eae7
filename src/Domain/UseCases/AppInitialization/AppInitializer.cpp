/*
 * Drives start-up as nested coroutines: Initialize stores the task of Run, Run wraps Sequence with
 * error reporting, and Sequence repeats ConnectAndLogIn until it yields true. Only then do the
 * splash, preload, purchases, user data and inventory follow, ending with the load of "Main". The
 * two flags and GameStatus are set last, so code that polls them sees start-up as unfinished until
 * the scene load has returned. A dispatcher signal can set one of the flags earlier, but not both.
 */
#include "Domain/UseCases/AppInitialization/AppInitializer.h"

#include "Domain/UseCases/AppInitialization/AppInitializationSequenceOver.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"

namespace Corvel::Domain::UseCases::AppInitialization {

using Services::EventDispatcher::SignalDelegate;
using Shared::Helpers;
using Shared::SolvaneLevelDifficulty;

namespace {
constexpr const char* Area = "Menus";
constexpr SolvaneLevelDifficulty Easy = SolvaneLevelDifficulty::Easy;
}  // namespace

AppInitializer::AppInitializer(
    SceneLoader::ISceneLoader& sceneLoader, UserInitialization::IUserInitialization& userInitialization,
    PreLoader::IPreLoader& preLoader, Splash::ISplashScreen& splashScreen,
    SceneLoader::IHideLoading& hideLoading, SceneLoader::IShowLoading& showLoading,
    Services::Audio::IAudioService& audioService,
    Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Login::ILoginRequester& loginRequester, Services::Debug::IDebugService& debugService,
    DataAccess::IInventoryDataAccess& inventoryDataAccess, IAP::InitIAPServices& initIapServices,
    Analytics::IAnalyticsService& analyticsService, Services::InternetChecker::ICheckInternet& checkInternet,
    Services::Host::IFrameRate& frameRate, Services::Host::IUnhandledErrorSink& errorSink)
    : _sceneLoader(sceneLoader),
      _userInitialization(userInitialization),
      _preLoader(preLoader),
      _splashScreen(splashScreen),
      _hideLoading(hideLoading),
      _showLoading(showLoading),
      _audioService(audioService),
      _eventDispatcherService(eventDispatcherService),
      _loginRequester(loginRequester),
      _debugService(debugService),
      _inventoryDataAccess(inventoryDataAccess),
      _initIapServices(initIapServices),
      _analyticsService(analyticsService),
      _checkInternet(checkInternet),
      _frameRate(frameRate),
      _errorSink(errorSink) {
    _eventDispatcherService.Subscribe<AppInitializationSequenceOver>(
        SignalDelegate(this, &AppInitializer::InitializationSequenceOver));
}

// The delegate must name the same object and method as the one subscribed in the constructor.
AppInitializer::~AppInitializer() {
    // The bus borrows this receiver; it must not outlive it.
    _eventDispatcherService.Unsubscribe<AppInitializationSequenceOver>(
        SignalDelegate(this, &AppInitializer::InitializationSequenceOver));
}

void AppInitializer::InitializationSequenceOver(const Services::EventDispatcher::ISignal&) {
    // Sets only half of what IsInitialized tests: with _isPreloaded still false it keeps answering
    // false until Sequence ends.
    _isInitialized = true;
}

void AppInitializer::Initialize() {
    _sequence = Run();
}

platform::async::Task<bool> AppInitializer::ConnectAndLogIn() {
    _frameRate.SetTargetFrameRate(120);
    if (!_checkInternet.CheckIfInternet()) {
        _debugService.Log(Helpers::Red("Internet is not available"));
        co_return false;
    }
    _debugService.Log(Helpers::Green("Internet is available"));
    // Sent again on each attempt that finds a connection: one failed round of logins followed by a
    // good one gives two starts for the single completion sent by Sequence.
    co_await _analyticsService.SendLevelStartedEvent(Area, "AppInitialization", Easy);
    co_await _analyticsService.SendLevelStartedEvent(Area, "UserLogin", Easy);
    // The answers are bound first: g++ 12 frees a temporary awaited in a condition twice when the
    // branch returns from the coroutine.
    platform::async::Task<bool> login = _loginRequester.Login();
    const bool loggedIn = co_await login;
    if (loggedIn) {
        co_await _analyticsService.SendLevelCompletedEvent(Area, "UserLogin", Easy, 0);
        co_return true;
    }
    // The first login counts as failed even when the fallback then succeeds; that run sends
    // UserLogin started and failed, then UserLoginFallBack started and completed.
    co_await _analyticsService.SendLevelFailedEvent(Area, "UserLogin", Easy);
    _debugService.Log(Helpers::Red("Login failed"));
    co_await _analyticsService.SendLevelStartedEvent(Area, "UserLoginFallBack", Easy);
    // Held in a named variable for the same reason as the first login.
    platform::async::Task<bool> fallBack = _loginRequester.LoginFallBack();
    const bool loggedInFallBack = co_await fallBack;
    if (loggedInFallBack) {
        co_await _analyticsService.SendLevelCompletedEvent(Area, "UserLoginFallBack", Easy, 0);
        co_return true;
    }
    co_await _analyticsService.SendLevelFailedEvent(Area, "UserLoginFallBack", Easy);
    _debugService.Log(Helpers::Red("Login failed"));
    co_return false;
}

// The sequence is kept rather than forgotten, so that it stops if this object goes first; its
// error is reported at once, as a fire-and-forget task's would be.
platform::async::Task<> AppInitializer::Run() {
    try {
        co_await Sequence();
    } catch (const platform::async::OperationCanceledException&) {
        // Stopping the task is not an error, so it bypasses the report below.
        throw;
    } catch (...) {
        _errorSink.ReportUnhandled(std::current_exception(), "start-up sequence");
    }
}

platform::async::Task<> AppInitializer::Sequence() {
    // Without a connection, or without a backend to log in to, the player can only wait for the
    // network: the no-internet window's Retry runs the start-up again from its connection check.
    for (;;) {
        platform::async::Task<bool> connected = ConnectAndLogIn();
        // True leaves the loop; false covers both no connection and two refused logins, which are
        // handled alike.
        if (co_await connected) break;
        platform::async::Task<> retried = _checkInternet.RetryAfterNoConnection();
        co_await retried;
    }
    platform::async::Task<> splash = _splashScreen.Hide();
    // Both tasks are created before either is awaited, so the preload can overlap the splash;
    // awaiting it here would put the two waits end to end.
    platform::async::Task<> preload = _preLoader.PreLoad();
    co_await splash;
    _showLoading.ShowLoading();
    co_await _initIapServices.Initialize();
    co_await platform::async::Delay(150);
    // The user set-up and the inventory calls below run only once the preload has finished,
    // however early the splash ended.
    co_await preload;
    co_await _userInitialization.Initialize();
    _inventoryDataAccess.InitAmmo();
    _inventoryDataAccess.InitWeapons();
    co_await platform::async::Delay(500);
    _debugService.Log(Helpers::Green("Initialization complete"));
    co_await _analyticsService.SendLevelCompletedEvent(Area, "AppInitialization", Easy, 0);
    co_await _sceneLoader.Load("Main");
    // Kept after the awaited load: an exception in any earlier step skips these three assignments.
    // GameStatus 1 is also the exact value CurrencyUseCase::Refresh waits for, so setting it
    // releases the pending balance updates.
    _isInitialized = true;
    _isPreloaded = true;
    Shared::GameDefault::GameStatus = 1;
}

}  // namespace Corvel::Domain::UseCases::AppInitialization

/*
 * Carries out footer presses and follows the footer's visibility. Presses arrive from the view
 * model in ButtonPressed, which opens windows, starts scene loads or calls a service, with Play
 * going through PassLivesGate first. _currentButton ties the paths together: a handled press sets
 * it, while a timer or the footer becoming visible puts it back to Home. Delayed work runs as
 * detached tasks that look at the shared _alive flag before touching the controller.
 */
#include "InterfacesAdapters/Footer/FooterController.h"

#include "Domain/Services/WindowService/WindowNotRegisteredException.h"
#include "InterfacesAdapters/Achievements/AchievementsPresenter.h"
#include "InterfacesAdapters/Achievements/MissionAchievementsPresenter.h"
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"
#include "InterfacesAdapters/HomeScreen/HomeScreenPresenter.h"
#include "InterfacesAdapters/IAP/IAPPresenter.h"
#include "InterfacesAdapters/IAP/IAPWeaponPresenter.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayPresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenter.h"
#include "Shared/GameDefault.h"
#include "Shared/GlobalState.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/loop/CalendarClock.h"

namespace Corvel::InterfacesAdapters::Footer {

using Shared::SolvaneLevelDifficulty;

FooterController::FooterController(
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    FooterViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService,
    Domain::UseCases::SceneLoader::ISceneLoader& loader,
    Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
    Domain::UseCases::OfferWalls::IOfferWallService& offerWallService,
    Domain::DataAccess::ILocalDataAccess& localDataAccess,
    Domain::DataAccess::ITitleDataAccess& titleDataAccess, platform::loop::ICalendarClock& clock,
    platform::engine::Application& application, const CommunityLink& communityLink,
    Domain::Services::Debug::IDebugService& debugService)
    : _viewModel(viewModel),
      _windowService(windowService),
      _sceneLoader(loader),
      _analyticsService(analyticsService),
      _eventDispatcherService(eventDispatcherService),
      _localDataAccess(localDataAccess),
      _offerWallService(offerWallService),
      _titleDataAccess(titleDataAccess),
      _clock(clock),
      _application(application),
      _communityUrl(communityLink.url),
      _debugService(debugService) {
    _disposables.push_back(_viewModel.ButtonPressed->Subscribe([this](Button b) { ButtonPressed(b); }));
    _disposables.push_back(_viewModel.Visible->Subscribe([this](bool visible) { OnVisible(visible); }));
    // Both menu events are sent once per controller, when it is made, and neither is waited for.
    _analyticsService.SendLevelStartedEvent("Menus", "MainMenu", SolvaneLevelDifficulty::Easy).Forget();
    _analyticsService.SendLevelCompletedEvent("Menus", "MainMenu", SolvaneLevelDifficulty::Easy, 0).Forget();
}

// The flag turns false before the members go away; waits still pending hold their own pointer to
// it, so they can read it after the controller is destroyed.
FooterController::~FooterController() {
    *_alive = false;
    Dispose();
}

void FooterController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
}

void FooterController::ButtonPressed(Button button) {
    // Home is current at the start and after each reset, so a Home press is ignored then. A second
    // Play 200 ms after a handled Play is dropped here too, while a press of another button in
    // that time is handled.
    if (button == _currentButton) return;
    switch (button) {
        case Button::WeaponStore:
            _windowService.CloseAllWindow();
            _windowService.ShowWindow(typeid(WeaponStore::WeaponStorePresenter));
            break;
        case Button::Play:
            // A refused Play returns without starting the guard, so the next press runs the gate
            // again at once. The gate comes before CloseAllWindow, so a refusal leaves the open
            // windows as they are.
            if (!PassLivesGate()) return;
            _windowService.CloseAllWindow();
            OpenLevelSelector(_sceneLoader, _analyticsService, _titleDataAccess).Forget();
            break;
        case Button::Home:
            _windowService.CloseAllWindow();
            _windowService.ShowWindow(typeid(HomeScreen::HomeScreenPresenter));
            break;
        case Button::Discord:
            _application.OpenURL(_communityUrl);
            break;
        case Button::Achievements:
            // No installer of the game makes the achievements windows: without them the button
            // only says so.
            try {
                _windowService.CloseAllWindow();
                _windowService.ShowWindow(typeid(Achievements::MissionAchievementsPresenter));
                _windowService.ShowWindow(typeid(Achievements::AchievementsPresenter));
            } catch (const Domain::Services::WindowService::WindowNotRegisteredException&) {
                _debugService.LogError(
                    std::string("Footer: the achievements windows are not part of this game"));
            }
            break;
        // Nothing opens, but the press still counts as handled and starts the guard.
        case Button::Exit:
            break;
        case Button::IAP:
            _windowService.CloseAllWindow();
            _windowService.ShowWindow(typeid(IAP::IAPPresenter));
            break;
        case Button::ApplicationQuit:
            _application.Quit();
            break;
        case Button::OfferWall:
            _offerWallService.ShowOfferWall(Shared::AdRewardType::FreeCubes).Forget();
            break;
        // This window and the daily reward open without closing the others first.
        case Button::ShowIAPPromotion:
            _windowService.ShowWindow(typeid(IAP::IAPWeaponPresenter));
            break;
        case Button::ShowDailyReward:
            // The presenter decides whether the window really appears: it stays closed once
            // today's reward is claimed.
            _windowService.ShowWindow(typeid(DailyReward::LogRewardPresenter));
            break;
    }
    // The reset comes only after the delay, so it cannot undo the assignment on the next line.
    ResetGuardLater().Forget();
    _currentButton = button;
}

// Reads the stored stamp and lives, then decides in order: a due refill passes whatever the count,
// otherwise at least one life is needed. The gate itself takes no life away.
bool FooterController::PassLivesGate() {
    _lastTime = _localDataAccess.GetLivesLastTime();
    _localDataAccess.GetRemainingLives(_remainingLives);
    const platform::loop::DateTime now = _clock.Now();
    using platform::loop::DateTime;
    // A stamp outside the calendar (a damaged record) counts as long ago: the lives refill.
    const bool readable = _lastTime >= 0 && _lastTime <= DateTime::MaxTicks;
    // A refill is due after a full day or once the day number has risen: a stamp from 23:50 on the
    // 14th refills at 00:10 on the 15th, after 20 minutes. The readable test must stay first,
    // because it keeps a stamp outside the calendar from reaching FromTicks.
    const bool refill = !readable || now.Ticks() - _lastTime >= DateTime::TicksPerDay ||
                        now.Day() > DateTime::FromTicks(_lastTime).Day();
    if (refill) {
        _lastTime = now.Ticks();
        _localDataAccess.SetRemainingLivesToDefault();
        _remainingLives = DefaultLives;
        return true;
    }
    if (_remainingLives <= 0) {
        _windowService.ShowWindow(typeid(NoLivesPlay::NoLivesPlayPresenter));
        return false;
    }
    return true;
}

// Static, with its services passed in, because the load can finish after the menu's controller is
// gone; no member may be used here.
platform::async::Task<> FooterController::OpenLevelSelector(
    Domain::UseCases::SceneLoader::ISceneLoader& loader,
    Domain::UseCases::Analytics::IAnalyticsService& analytics,
    Domain::DataAccess::ITitleDataAccess& titleData) {
    if (Shared::GlobalState::IsNewGame) {
        const std::vector<std::string> order = titleData.GetLevelOrder();
        // front() on an empty list is undefined, hence the check.
        const std::string first = order.empty() ? std::string() : order.front();
        co_await loader.LoadLevelWithLoadingScreen(first, false);
        // Cleared only after the load has finished, so a load that throws leaves the player new
        // and the next Play tries the first level again.
        Shared::GlobalState::IsNewGame = false;
        co_return;
    }
    // The steps run one after another, so the two events enclose the load.
    co_await analytics.SendLevelStartedEvent("Menus", "LevelSelector", SolvaneLevelDifficulty::Easy);
    co_await loader.LoadLevelWithLoadingScreen(LevelSelectorScene, true);
    co_await analytics.SendLevelCompletedEvent("Menus", "LevelSelector", SolvaneLevelDifficulty::Easy, 0);
}

platform::async::Task<> FooterController::ResetGuardLater() {
    // Copied before the wait, since afterwards this may be gone and _alive could no longer be read
    // through it.
    const std::shared_ptr<bool> alive = _alive;
    co_await platform::async::Delay(RepeatGuardMilliseconds);
    if (*alive) _currentButton = Button::Home;
}

// Becoming visible drops any guard at once, without waiting for the timer. The forced-window check
// starts on both showing and hiding.
void FooterController::OnVisible(bool visible) {
    if (visible) _currentButton = Button::Home;
    ForcedWindowLater().Forget();
}

platform::async::Task<> FooterController::ForcedWindowLater() {
    const std::shared_ptr<bool> alive = _alive;
    co_await platform::async::Delay(RepeatGuardMilliseconds);
    // The flag is tested first so that ButtonPressed runs only on a living controller. The call
    // obeys the repeat guard like a player's press.
    if (*alive && Shared::GameDefault::ShouldOpenWindow == Shared::ForceLoad::WeaponStore)
        ButtonPressed(Button::WeaponStore);
    // The request is global and is cleared after the wait whether or not the store opened, so it
    // serves at most once.
    Shared::GameDefault::ShouldOpenWindow = Shared::ForceLoad::None;
}

}  // namespace Corvel::InterfacesAdapters::Footer

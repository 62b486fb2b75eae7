#pragma once

// The main menu's footer: every button's action.

#include <cstdint>
#include <memory>
#include <vector>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/OfferWalls/IOfferWallService.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "InterfacesAdapters/Footer/CommunityLink.h"
#include "InterfacesAdapters/Footer/FooterViewModel.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace platform::engine {
class Application;
}
namespace platform::loop {
class ICalendarClock;
}

namespace Corvel::InterfacesAdapters::Footer {

// A repeat guard (a press of the button handled last is ignored until 500 ms after a handled press,
// when Home becomes current again), the lives gate before play, the level selector's load (the first
// level for a brand-new player), and the weapon store opened by itself after a scene load that asked
// for it. Waits already started when the menu scene goes (the guard's timers, the forced window, the
// level-selector load) outlive the controller: each checks that the controller is still there, and
// the load holds only application-wide services.
class FooterController final : public platform::di::IDisposable {
public:
    using Button = FooterButton;
    static constexpr int RepeatGuardMilliseconds = 500;
    static constexpr int DefaultLives = 3;
    static constexpr const char* LevelSelectorScene = "LevelSelector_Tessik";

    FooterController(Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                     FooterViewModel& viewModel,
                     Domain::Services::WindowService::IWindowService& windowService,
                     Domain::UseCases::SceneLoader::ISceneLoader& loader,
                     Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                     Domain::UseCases::OfferWalls::IOfferWallService& offerWallService,
                     Domain::DataAccess::ILocalDataAccess& localDataAccess,
                     Domain::DataAccess::ITitleDataAccess& titleDataAccess,
                     platform::loop::ICalendarClock& clock, platform::engine::Application& application,
                     const CommunityLink& communityLink,
                     Domain::Services::Debug::IDebugService& debugService);
    ~FooterController() override;

    void Dispose() override;

    Button CurrentButton() const { return _currentButton; }

private:
    void ButtonPressed(Button button);
    // False when the player has no lives and no refill is due (the no-lives window opens).
    bool PassLivesGate();
    void OnVisible(bool visible);
    platform::async::Task<> ResetGuardLater();
    platform::async::Task<> ForcedWindowLater();
    static platform::async::Task<> OpenLevelSelector(
        Domain::UseCases::SceneLoader::ISceneLoader& loader,
        Domain::UseCases::Analytics::IAnalyticsService& analytics,
        Domain::DataAccess::ITitleDataAccess& titleData);

    FooterViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    std::vector<platform::reactive::Disposable> _disposables;
    Domain::UseCases::SceneLoader::ISceneLoader& _sceneLoader;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    [[maybe_unused]] Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    Domain::UseCases::OfferWalls::IOfferWallService& _offerWallService;
    Domain::DataAccess::ITitleDataAccess& _titleDataAccess;
    platform::loop::ICalendarClock& _clock;
    platform::engine::Application& _application;
    std::string _communityUrl;
    Domain::Services::Debug::IDebugService& _debugService;
    Button _currentButton = Button::Home;
    std::int64_t _lastTime = 0;
    int _remainingLives = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Sets the footer's store and quit buttons: the store shows, quit does not.
class FooterPresenter final {
public:
    explicit FooterPresenter(FooterViewModel& viewModel) : _viewModel(viewModel) {
        _viewModel.IAPButtonVisible->SetValue(true);
        _viewModel.QuitButtonVisible->SetValue(false);
    }

private:
    FooterViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::Footer

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Footer::FooterController> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           Corvel::InterfacesAdapters::Footer::FooterViewModel,
                           Corvel::Domain::Services::WindowService::IWindowService,
                           Corvel::Domain::UseCases::SceneLoader::ISceneLoader,
                           Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                           Corvel::Domain::UseCases::OfferWalls::IOfferWallService,
                           Corvel::Domain::DataAccess::ILocalDataAccess,
                           Corvel::Domain::DataAccess::ITitleDataAccess, platform::loop::ICalendarClock,
                           platform::engine::Application, Corvel::InterfacesAdapters::Footer::CommunityLink,
                           Corvel::Domain::Services::Debug::IDebugService>;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Footer::FooterPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Footer::FooterViewModel>;
};

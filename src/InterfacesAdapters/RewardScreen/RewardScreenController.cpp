/*
 * Leaves the reward screen for the level selector or for a replay. Each button starts a coroutine
 * that closes the windows, waits for the presenter's runs and then requests the next scene. Both
 * coroutines share _leaving, so one departure excludes the other.
 */
#include "InterfacesAdapters/RewardScreen/RewardScreenController.h"

#include <string>
#include <utility>

#include "platform/engine/SceneManager.h"

namespace Corvel::InterfacesAdapters::RewardScreen {

RewardScreenController::RewardScreenController(RewardScreenViewModel& viewModel,
                                               Domain::Services::WindowService::IWindowService& windowService,
                                               Domain::UseCases::Ads::IAdService& adService,
                                               Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
                                               RewardScreenPresenter& presenter,
                                               Domain::DataAccess::ILevelDataAccess& levelDataAccess,
                                               platform::engine::World& world)
    : _viewModel(viewModel),
      _windowService(windowService),
      _adService(adService),
      _sceneLoader(sceneLoader),
      _presenter(presenter),
      _levelDataAccess(levelDataAccess),
      _world(world) {
    _disposables.push_back(_viewModel.Continue->Subscribe([this] {
        // _leaving is not valid before the first press; after that, a completed departure allows a
        // new one.
        if (!_leaving.Valid() || _leaving.IsCompleted()) _leaving = Continue();
    }));
    _disposables.push_back(_viewModel.PlayAgain->Subscribe([this] {
        if (!_leaving.Valid() || _leaving.IsCompleted()) _leaving = PlayAgain();
    }));
}

RewardScreenController::~RewardScreenController() {
    // The handlers capture this, so they are ended before the members go.
    for (auto& subscription : _disposables)
        subscription.Dispose();
}

platform::async::Task<> RewardScreenController::Continue() {
    _windowService.CloseAllWindow();
    _adService.ShowInterstitialAd();
    // Cuts the runs' remaining waits short, so this takes no full score animation.
    platform::async::Task<> runs = _presenter.FinishRuns();
    co_await std::move(runs);
    _sceneLoader.LoadLevelWithLoadingScreen(LevelSelectorScene, true).Forget();
}

platform::async::Task<> RewardScreenController::PlayAgain() {
    _windowService.CloseAllWindow();
    platform::async::Task<> runs = _presenter.FinishRuns();
    co_await std::move(runs);
    // Has to follow the wait, because a run's save would otherwise come after it. With no finished
    // level the current one stays.
    if (const auto level = _presenter.FinishedLevel()) _levelDataAccess.SetCurrentLevel(*level);
    _sceneLoader.LoadLevelWithLoadingScreen(_world.Scenes().ActiveSceneName(), true).Forget();
}

}  // namespace Corvel::InterfacesAdapters::RewardScreen

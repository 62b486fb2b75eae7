/*
 * Turns the save-me window's button presses into a revive or a return to the menu scene. The
 * constructor subscribes to the view model, ButtonPressed picks the action, and an advertisement's
 * outcome comes back later through OnAdCompleted. Both outcomes hide the window through the shared
 * view model, and Dispose ends the subscription.
 */
#include "InterfacesAdapters/Ads/SaveMeController.h"

#include "Shared/AdRewardType.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::InterfacesAdapters::Ads {

SaveMeController::SaveMeController(SaveMeViewModel& viewModel,
                                   Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd,
                                   Domain::UseCases::SceneLoader::ISceneLoader& sceneLoader,
                                   const std::string& link, platform::engine::World& world,
                                   Domain::Services::Host::ITimeScale& timeScale)
    : _viewModel(viewModel),
      _showRewardedAd(showRewardedAd),
      _sceneLoader(sceneLoader),
      _link(link),
      _world(world),
      _timeScale(timeScale) {
    _disposables.push_back(_viewModel.ButtonPressed->Subscribe([this](Button b) { ButtonPressed(b); }));
}

void SaveMeController::ButtonPressed(Button button) {
    switch (button) {
        case Button::ShowAd:
            // The window stays visible here; OnAdCompleted hides it once the status arrives,
            // whatever that status is.
            _showRewardedAd.Show([this](Shared::RewardedAdStatus status) { OnAdCompleted(status); },
                                 Shared::AdRewardType::SaveMe);
            return;
        case Button::Close:
            // Nothing here waits for the load, so the window is hidden without waiting for the
            // menu scene.
            _sceneLoader.LoadLevelWithLoadingScreen(MenuScene, true).Forget();
            _viewModel.Visible->SetValue(false);
            return;
        case Button::PurchaseGame:
            _sceneLoader.LoadLevelWithLoadingScreen(MenuScene, true).Forget();
            _viewModel.Visible->SetValue(false);
            _world.App().OpenURL(_link);
            return;
    }
    throw std::out_of_range("button");
}

void SaveMeController::OnAdCompleted(Shared::RewardedAdStatus status) {
    if (status == Shared::RewardedAdStatus::Ok) {
        // Without an object named "Player" no message is sent, but the window still closes and
        // time and cursor are still set for play.
        if (auto* player = _world.Find("Player")) player->SendMessage("RestorePlayer");
        _viewModel.Visible->SetValue(false);
        _timeScale.SetTimeScale(1.0f);
        _world.App().SetCursorLockState(platform::engine::CursorLockMode::Locked);
        _world.App().SetCursorVisible(false);
        return;
    }
    _viewModel.Visible->SetValue(false);
    _sceneLoader.LoadLevelWithLoadingScreen(MenuScene, true).Forget();
}

void SaveMeController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    // Emptying the list leaves a second Dispose with nothing to do.
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::Ads

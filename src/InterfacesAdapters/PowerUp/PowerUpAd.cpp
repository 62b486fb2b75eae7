/*
 * Runs a rewarded-advertisement offer from pop-up to answer. CallPowerUpPopUp puts the name and
 * callback into the view model and asks the window service for the window. The controller's ViewAd
 * handler then requests the advertisement, and OnStatus passes the result to the stored callback.
 * Presenter and controller meet in the view model, where both Hide and the close handler clear
 * that callback.
 */
#include "InterfacesAdapters/PowerUp/PowerUpAdController.h"
#include "InterfacesAdapters/PowerUp/PowerUpAdPresenter.h"
#include "Shared/AdRewardType.h"
#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::PowerUp {

PowerUpAdPresenter::PowerUpAdPresenter(PowerUpAdViewModel& viewModel,
                                       Domain::Services::WindowService::IWindowService& windowService,
                                       Domain::Services::Debug::IDebugService& debugService,
                                       Domain::Services::Host::ITimeScale& timeScale)
    : _viewModel(viewModel),
      _windowService(windowService),
      _debugService(debugService),
      _timeScale(timeScale) {
    _windowService.AddShow(*this);
    _windowService.AddHide(*this);
}

PowerUpAdPresenter::~PowerUpAdPresenter() {
    _windowService.RemoveHide<PowerUpAdPresenter>();
    _windowService.RemoveShow<PowerUpAdPresenter>();
}

void PowerUpAdPresenter::Show() {
    _viewModel.Visible->SetValue(true);
    _timeScale.SetTimeScale(0.0f);
}

void PowerUpAdPresenter::Hide() {
    _viewModel.Visible->SetValue(false);
    // A status that arrives after this finds no callback, so the pickup hears nothing more of this
    // offer.
    _viewModel.StatusCallback = nullptr;
    // Writes a fixed 1, whatever the scale was before Show set it to 0.
    _timeScale.SetTimeScale(1.0f);
}

void PowerUpAdPresenter::CallPowerUpPopUp(const std::string& renderName,
                                          std::function<void(Shared::RewardedAdStatus)> callback) {
    _debugService.Log(Shared::Helpers::Cyan("PowerUpAdPresenter.CallPowerUpPopUp()"));
    _viewModel.PowerUpName->SetValue(renderName);
    // Name and callback are stored before the window is requested, so the view model is complete
    // once the offer can be pressed.
    _viewModel.StatusCallback = std::move(callback);
    _windowService.ShowWindow(typeid(PowerUpAdPresenter));
}

PowerUpAdController::PowerUpAdController(PowerUpAdViewModel& viewModel,
                                         Domain::Services::WindowService::IWindowService& windowService,
                                         Domain::Services::Debug::IDebugService& debugService,
                                         Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd)
    : _viewModel(viewModel),
      _windowService(windowService),
      _debugService(debugService),
      _showRewardedAd(showRewardedAd) {
    _disposables.push_back(_viewModel.ViewAd->Subscribe([this] {
        _showRewardedAd.Show([this](Shared::RewardedAdStatus status) { OnStatus(status); },
                             Shared::AdRewardType::PowerUp);
    }));
    _disposables.push_back(_viewModel.Close->Subscribe([this] {
        _windowService.CloseWindow();
        // Cleared here as well as in Hide, so the callback is gone whether or not closing has
        // already hidden this view.
        _viewModel.StatusCallback = nullptr;
    }));
}

void PowerUpAdController::OnStatus(Shared::RewardedAdStatus status) {
    // With Ok, SuccessAd executes before the callback runs; with another status the callback alone
    // is told.
    if (status == Shared::RewardedAdStatus::Ok) _viewModel.SuccessAd->Execute();
    // The callback may close the offer (and so clear itself): call a copy.
    if (auto callback = _viewModel.StatusCallback) callback(status);
}

void PowerUpAdController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    // Emptying the list makes a second Dispose do nothing.
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::PowerUp

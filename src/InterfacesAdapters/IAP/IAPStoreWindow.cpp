/*
 * Implements the store controller's wiring and purchase flows, and the weighted draw that picks a
 * weapon promotion window. Commands from either view model start a purchase, and a successful one
 * closes the windows. The draw is separate from that flow: it is a static function over given
 * weights and a random source, and GetRandomWindow feeds it the title data's weights.
 */
#include "InterfacesAdapters/IAP/IAPController.h"
#include "InterfacesAdapters/IAP/IAPWeaponPresenter.h"

namespace Corvel::InterfacesAdapters::IAP {

IAPController::IAPController(IAPViewModel& viewModel, IAPWeaponPromotionModel& weaponPromotionModel,
                             Domain::Services::WindowService::IWindowService& windowService,
                             Domain::UseCases::IAP::IIAPService& iapService,
                             Domain::Services::Reward::IRewardService& rewardService,
                             Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcher,
                             Domain::UseCases::Analytics::IAnalyticsService& analyticsService)
    : _viewModel(viewModel),
      _weaponPromotionModel(weaponPromotionModel),
      _windowService(windowService),
      _iapService(iapService),
      _rewardService(rewardService),
      _eventDispatcher(eventDispatcher),
      _analyticsService(analyticsService) {
    // A command callback cannot wait, so the purchase task is started and left to run on its own.
    _disposables.push_back(
        _viewModel.PurchaseProduct->Subscribe([this](const std::string& id) { Purchase(id).Forget(); }));
    _disposables.push_back(_weaponPromotionModel.PurchaseProduct->Subscribe(
        [this](const std::pair<std::string, std::string>& data) { PurchaseWeapon(data).Forget(); }));
    _disposables.push_back(_viewModel.RestorePurchases->Subscribe([this] { RestorePurchases(); }));
    _disposables.push_back(_weaponPromotionModel.RestorePurchases->Subscribe([this] { RestorePurchases(); }));
    _disposables.push_back(_viewModel.Close->Subscribe([this] { _windowService.CloseAllWindow(); }));
    _disposables.push_back(
        _weaponPromotionModel.Close->Subscribe([this] { _windowService.CloseAllWindow(); }));
}

platform::async::Task<> IAPController::Purchase(std::string id) {
    const bool bought = co_await _iapService.PurchaseProduct(id);
    // A false answer ends the flow here, with the window still open for another try.
    if (!bought) co_return;
    _windowService.CloseAllWindow();
}

platform::async::Task<> IAPController::PurchaseWeapon(std::pair<std::string, std::string> data) {
    const bool bought = co_await _iapService.PurchaseProduct(data.first);
    if (!bought) co_return;
    // The event is awaited first, so the windows close after the send has finished. A weapon id of
    // "bow" gives "iap_promo_bow_purchased".
    co_await _analyticsService.SendEvent("iap_promo_" + data.second + "_purchased", "show", 1);
    _windowService.CloseAllWindow();
}

void IAPController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
}

int IAPWeaponPresenter::GetRandomWindow() {
    // The weights are read again on each call, so a change in the title data counts from the next
    // show.
    return DrawWindow(_titleDataAccess.GetWindow(), _random);
}

int IAPWeaponPresenter::DrawWindow(const std::vector<int>& weights, Shared::IRandom& random) {
    // With no weights there is no valid index, and the last line would have nothing to fall back
    // on.
    if (weights.empty()) return -1;
    int total = 0;
    for (int w : weights)
        total += w;
    // A total of zero skips the random source and uses 0, so weights {0, 0} give window 0.
    const int r = total > 0 ? random.Range(0, total) : 0;
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // Weights {2, 3, 5} have running sums 2, 5 and 10: a draw of 2 stops at window 0, a draw
        // of 3 at window 1 and a draw of 6 at window 2.
        if (sum >= r) return static_cast<int>(i);
    }
    // A draw below a positive total is always reached by the last sum, so this serves a negative
    // total, such as weights {-1}.
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace Corvel::InterfacesAdapters::IAP

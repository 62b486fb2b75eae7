/*
 * Keeps the id of the selected weapon and runs the store grid's actions. Selection arrives as
 * OpenWeaponPopUp signals, including one that the constructor dispatches itself; view-model events
 * then start purchases and equipping for that id, or an advert. Purchase results go back to the
 * screen as the not-enough-money command or by closing the windows. Dispose drops both the
 * view-model subscriptions and the signal subscription.
 */
#include "InterfacesAdapters/WeaponStore/WeaponStoreSolvaneController.h"

#include <algorithm>
#include <stdexcept>

#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::UseCases::WeaponStore::OpenWeaponPopUp;

WeaponStoreSolvaneController::WeaponStoreSolvaneController(
    WeaponStoreViewModel& viewModel,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::UseCases::WeaponStore::IWeaponStoreServices& weaponStoreServices,
    Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
    Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd,
    Domain::Services::Reward::IRewardService& rewardService,
    Domain::Services::WindowService::IWindowService& windowService,
    Domain::UseCases::IAP::IIAPService& iapService)
    : _viewModel(viewModel),
      _eventDispatcherService(eventDispatcherService),
      _windowService(windowService),
      _weaponDataAccess(weaponDataAccess),
      _weaponStoreServices(weaponStoreServices),
      _showRewardedAd(showRewardedAd),
      _rewardService(rewardService),
      _iapService(iapService) {
    // The clicked filter is passed on as FilterWeaponType; _weapons itself stays unfiltered.
    _disposables.push_back(_viewModel.OnFilterClicked->Subscribe(
        [this](const Shared::FilterWeapon& filter) { _viewModel.FilterWeaponType->SetValue(filter); }));
    _disposables.push_back(_viewModel.OnPurchaseWeaponButtonClicked->Subscribe(
        [this] { Keep(OnPurchaseWeaponButtonClicked()); }));
    _disposables.push_back(_viewModel.OnPurchaseWeaponButtonClickedIAP->Subscribe(
        [this] { OnPurchaseWeaponButtonClickedIAP(); }));
    _disposables.push_back(
        _viewModel.OnCloseButtonClicked->Subscribe([this] { _windowService.CloseWindow(); }));
    _disposables.push_back(_viewModel.OnAdCubeButtonClicked->Subscribe([this] { OnAdShow(); }));
    _disposables.push_back(
        _viewModel.EquipOnSlot->Subscribe([this](const int& slot) { OnEquipOnSlot(slot); }));
    // The whole catalogue is kept here. Its order decides the first selection, and on equal prices
    // the earlier catalogue entry comes first.
    _weapons = _weaponDataAccess.GetAllWeapons();
    std::stable_sort(_weapons.begin(), _weapons.end(),
                     [](const Entities::WeaponItem& a, const Entities::WeaponItem& b) {
                         return a.Attributes.pricew > b.Attributes.pricew;
                     });
    _eventDispatcherService.Subscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponStoreSolvaneController::OnWeaponSelected));
    _subscribed = true;
    // Dispatched after the subscription above, so this controller receives its own signal and gets
    // its first selection. The check is needed because front() on an empty vector is undefined
    // behaviour.
    if (!_weapons.empty()) _eventDispatcherService.Dispatch(OpenWeaponPopUp(_weapons.front().Id));
}

WeaponStoreSolvaneController::~WeaponStoreSolvaneController() {
    Dispose();
}

void WeaponStoreSolvaneController::Dispose() {
    // Runs before the flag check; on a second call the list is empty, so the loop does nothing.
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
    if (!_subscribed) return;
    _subscribed = false;
    _eventDispatcherService.Unsubscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponStoreSolvaneController::OnWeaponSelected));
}

void WeaponStoreSolvaneController::Keep(platform::async::Task<> task) {
    // Completed tasks are cleared when a new one arrives, so the list does not grow with each
    // click.
    std::erase_if(_running, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    _running.push_back(std::move(task));
}

void WeaponStoreSolvaneController::OnWeaponSelected(
    const Domain::Services::EventDispatcher::ISignal& signal) {
    const auto* open = dynamic_cast<const OpenWeaponPopUp*>(&signal);
    // A signal of another type is an error here, and the earlier selection stays as it was.
    if (open == nullptr) throw std::invalid_argument("Invalid signal");
    _selectedWeaponID = open->WeaponID;
}

platform::async::Task<> WeaponStoreSolvaneController::OnPurchaseWeaponButtonClicked() {
    // An empty id means that no weapon has been selected yet.
    if (_selectedWeaponID.empty()) co_return;
    const bool bought =
        co_await _weaponStoreServices.BuyWeapon(_selectedWeaponID, Shared::CurrencyName::Cube);
    // True raises the notice; OnAdCompleted lowers it again with false after a rewarded advert.
    if (!bought) _viewModel.SetNotEnoughMoney->Execute(true);
}

void WeaponStoreSolvaneController::OnPurchaseWeaponButtonClickedIAP() {
    const auto found = std::find_if(_weapons.begin(), _weapons.end(),
                                    [&](const Entities::WeaponItem& w) { return w.Id == _selectedWeaponID; });
    // The selected id need not be in the catalogue; without a match no purchase starts.
    if (found == _weapons.end()) return;
    // The product id is the prefix plus the weapon id, all in lower case: Rifle01 becomes
    // iap_rifle01.
    Keep(PurchaseWeapon({Shared::Helpers::ToLower("iap_" + found->Id), _selectedWeaponID}));
}

// The pair is taken by value, so the coroutine owns the strings while the purchase is pending.
platform::async::Task<> WeaponStoreSolvaneController::PurchaseWeapon(
    std::pair<std::string, std::string> data) {
    // The purchase service grants the weapon before it answers true.
    const bool purchased = co_await _iapService.PurchaseProduct(data.first);
    // A false answer leaves the windows open and the selection unchanged.
    if (!purchased) co_return;
    _windowService.CloseAllWindow();
}

void WeaponStoreSolvaneController::OnAdShow() {
    _showRewardedAd.Show([this](Shared::RewardedAdStatus result) { OnAdCompleted(result); },
                         Shared::AdRewardType::FreeCubes);
}

// Despite its name, the parameter is the slot number from EquipOnSlot; the weapon is the current
// selection.
void WeaponStoreSolvaneController::OnEquipOnSlot(int weapon) {
    // Not awaited: the store refuses a new grid equip while one is still running.
    Keep(_weaponStoreServices.EquipWeaponUnlimited({weapon, _selectedWeaponID}));
}

void WeaponStoreSolvaneController::OnAdCompleted(Shared::RewardedAdStatus result) {
    // Results other than Ok leave the notice and the balance alone. For Ok the notice is lowered
    // first, without waiting for the 400 cubes, whose task is detached with Forget.
    if (result != Shared::RewardedAdStatus::Ok) return;
    _viewModel.SetNotEnoughMoney->Execute(false);
    _rewardService.RewardCurrency({{Shared::CurrencyName::Cube, 400}}).Forget();
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore

/*
 * Runs the pop-up's two actions as coroutines on the weapon last received by signal. A button
 * command starts Equip or Upgrade, and Keep stores the returned task while it runs. OnData
 * replaces the weapon whenever new data is published, and Dispose drops it together with the
 * subscriptions.
 */
#include "InterfacesAdapters/WeaponStore/WeaponPopUpController.h"

#include "Domain/UseCases/WeaponStore/SendProcessedDataWeaponPopUp.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::UseCases::WeaponStore::SendProcessedDataWeaponPopUp;

WeaponPopUpController::WeaponPopUpController(
    WeaponPopUpViewModel& viewModel, Domain::UseCases::WeaponStore::IWeaponStoreServices& services,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::Services::Debug::IDebugService& debugService,
    Domain::Services::WindowService::IWindowService& windowService)
    : _viewModel(viewModel),
      _services(services),
      _eventDispatcherService(eventDispatcherService),
      _debugService(debugService),
      _windowService(windowService) {
    _disposables.push_back(_viewModel.OnEquipWeapon->Subscribe([this] { Keep(Equip()); }));
    _disposables.push_back(_viewModel.OnUpgradeWeapon->Subscribe([this] { Keep(Upgrade()); }));
    _eventDispatcherService.Subscribe<SendProcessedDataWeaponPopUp>(
        SignalDelegate(this, &WeaponPopUpController::OnData));
    _subscribed = true;
}

WeaponPopUpController::~WeaponPopUpController() {
    Dispose();
}

void WeaponPopUpController::Dispose() {
    // Without a weapon, an Equip or Upgrade started later returns at once.
    _userWeapon.reset();
    if (_subscribed) {
        _subscribed = false;
        _eventDispatcherService.Unsubscribe<SendProcessedDataWeaponPopUp>(
            SignalDelegate(this, &WeaponPopUpController::OnData));
    }
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
}

// Finished tasks are removed before the new one is added, so the list does not grow with every
// press.
void WeaponPopUpController::Keep(platform::async::Task<> task) {
    // A finished handler's unobserved error is reported when its handle goes.
    std::erase_if(_running, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    _running.push_back(std::move(task));
}

void WeaponPopUpController::OnData(const Domain::Services::EventDispatcher::ISignal& signal) {
    // A signal that carries a null weapon is stored too, and makes both buttons do nothing.
    if (const auto* data = dynamic_cast<const SendProcessedDataWeaponPopUp*>(&signal))
        _userWeapon = data->UserWeapon;
}

platform::async::Task<> WeaponPopUpController::Upgrade() {
    if (!_userWeapon) co_return;
    _debugService.Log(std::string("OnUpgradeWeapon"));
    // Copied before the await, because OnData or Dispose can change _userWeapon while the
    // coroutine is suspended.
    const std::string id = _userWeapon->WeaponId();
    // A false result leaves the window open.
    if (co_await _services.UpgradeWeapon(id)) _windowService.CloseWindow();
}

platform::async::Task<> WeaponPopUpController::Equip() {
    if (!_userWeapon) co_return;
    // The ammo type serves directly as the slot number: type 2 goes into slot 2.
    const int slot = _userWeapon->GetAmmoType();
    const std::string id = _userWeapon->WeaponId();
    co_await _services.EquipWeapon({slot, id});
    _windowService.CloseWindow();
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore

/*
 * Listens for OpenWeaponPopUp and sets the two buy-button flags for the weapon it names. The
 * constructor subscribes, OnWeaponSelected looks the weapon up and publishes both flags, and
 * Dispose unsubscribes once, whether called directly or by the destructor.
 */
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenterStatExtension.h"

#include <stdexcept>

#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::UseCases::WeaponStore::OpenWeaponPopUp;

WeaponStorePresenterStatExtension::WeaponStorePresenterStatExtension(
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    WeaponStoreViewModel& viewModel, Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
    Domain::Services::WindowService::IWindowService&, Domain::Services::Debug::IDebugService&)
    : _eventDispatcherService(eventDispatcherService),
      _viewModel(viewModel),
      _weaponDataAccess(weaponDataAccess) {
    _eventDispatcherService.Subscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponStorePresenterStatExtension::OnWeaponSelected));
    _subscribed = true;
}

WeaponStorePresenterStatExtension::~WeaponStorePresenterStatExtension() {
    Dispose();
}

void WeaponStorePresenterStatExtension::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _eventDispatcherService.Unsubscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponStorePresenterStatExtension::OnWeaponSelected));
}

void WeaponStorePresenterStatExtension::OnWeaponSelected(
    const Domain::Services::EventDispatcher::ISignal& signal) {
    const auto* open = dynamic_cast<const OpenWeaponPopUp*>(&signal);
    if (open == nullptr) throw std::invalid_argument("Invalid signal");
    const bool owned = _weaponDataAccess.UserWeaponContains(open->WeaponID);
    const auto weapon = _weaponDataAccess.GetWeapon(open->WeaponID);
    const int display = weapon->GetDisplay();
    // Both start false and each branch sets at most one of them, so the two are never true
    // together.
    bool cube = false;
    bool iap = false;
    // Display 1 with price 0 gives the store-product button even when the weapon is owned. Display
    // 1 with price 500 falls to the last branch and gives the cube button until it is owned.
    if (display == 1 && weapon->GetPrice() == 0) {
        iap = true;
    } else if (display == -1) {
        cube = true;
    } else {
        cube = !owned;
    }
    // Both are written for each signal, so a flag left from the previous weapon is cleared.
    _viewModel.ShowPurchaseWeaponButton->SetValue(cube);
    _viewModel.ShowPurchaseWeaponButtonIAP->SetValue(iap);
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore

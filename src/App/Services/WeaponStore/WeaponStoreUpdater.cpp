/*
 * Routes two store signals to the box presenter found by instance id. The constructor subscribes
 * both handlers and Dispose removes them, with _subscribed preventing a second removal when the
 * destructor follows an explicit Dispose. The dispatcher is used again at that point, so it must
 * outlive a subscribed updater.
 */
#include "App/Services/WeaponStore/WeaponStoreUpdater.h"

#include "Domain/UseCases/WeaponStore/SortWeaponBox.h"
#include "Domain/UseCases/WeaponStore/VisibleWeaponBox.h"

namespace Corvel::App::Services::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::UseCases::WeaponStore::SortWeaponBox;
using Domain::UseCases::WeaponStore::VisibleWeaponBox;

WeaponStoreUpdater::WeaponStoreUpdater(
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Instantiator::WeaponBoxPresenters& weaponBoxContainer)
    : _eventDispatcherService(eventDispatcherService), _weaponBoxContainer(weaponBoxContainer) {
    _eventDispatcherService.Subscribe<SortWeaponBox>(SignalDelegate(this, &WeaponStoreUpdater::OnSort));
    _eventDispatcherService.Subscribe<VisibleWeaponBox>(SignalDelegate(this, &WeaponStoreUpdater::OnVisible));
    _subscribed = true;
}

WeaponStoreUpdater::~WeaponStoreUpdater() {
    Dispose();
}

void WeaponStoreUpdater::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // These are new delegates built from the same object and method, so the dispatcher has to
    // match them by value with those given in the constructor.
    _eventDispatcherService.Unsubscribe<SortWeaponBox>(SignalDelegate(this, &WeaponStoreUpdater::OnSort));
    _eventDispatcherService.Unsubscribe<VisibleWeaponBox>(
        SignalDelegate(this, &WeaponStoreUpdater::OnVisible));
}

void WeaponStoreUpdater::OnSort(const Domain::Services::EventDispatcher::ISignal& signal) {
    // The handler receives the signal's base type; a signal of another type fails the cast and is
    // ignored.
    if (const auto* sort = dynamic_cast<const SortWeaponBox*>(&signal))
        _weaponBoxContainer.Get(sort->InstanceID)->Sort();
}

void WeaponStoreUpdater::OnVisible(const Domain::Services::EventDispatcher::ISignal& signal) {
    if (const auto* visible = dynamic_cast<const VisibleWeaponBox*>(&signal))
        _weaponBoxContainer.Get(visible->InstanceID)->SetVisible(visible->Visible);
}

}  // namespace Corvel::App::Services::WeaponStore

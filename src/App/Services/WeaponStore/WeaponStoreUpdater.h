/*
 * Links the event dispatcher to the weapon box presenters for the lifetime of one object, which
 * holds both by reference and owns neither.
 */
#pragma once

// Turns the store's SortWeaponBox and VisibleWeaponBox signals into calls on the box presenter
// registered under the signal's instance id. Subscribes when made, withdraws in Dispose.

#include "App/Services/Instantiator/WeaponBoxFactory.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::WeaponStore {

class WeaponStoreUpdater final : public platform::di::IDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<platform::di::IDisposable>;

    // Both handlers are subscribed with this object's address, so the object must not be moved or
    // copied to another place while subscribed.
    WeaponStoreUpdater(Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                       Instantiator::WeaponBoxPresenters& weaponBoxContainer);
    ~WeaponStoreUpdater() override;
    // May be called repeatedly: only the first call unsubscribes, and the destructor calls it too.
    void Dispose() override;

private:
    void OnSort(const Domain::Services::EventDispatcher::ISignal& signal);
    void OnVisible(const Domain::Services::EventDispatcher::ISignal& signal);

    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Instantiator::WeaponBoxPresenters& _weaponBoxContainer;
    // True from the end of the constructor until the first Dispose.
    bool _subscribed = false;
};

}  // namespace Corvel::App::Services::WeaponStore

// Args lists the dependencies in the order of the constructor's parameters, so the two must be
// changed together.
template <>
struct platform::di::Inject<Corvel::App::Services::WeaponStore::WeaponStoreUpdater> {
    using Args = platform::di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::App::Services::Instantiator::WeaponBoxPresenters>;
};

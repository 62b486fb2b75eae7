#pragma once

// Decides, for every selected weapon, which of the store grid's two buy buttons shows: a weapon
// sold only as a store product (display 1, no cube price) the store-product button; display -1
// always the cube button; any other weapon the cube button until it is owned.

#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponStorePresenterStatExtension final : public platform::di::IDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<platform::di::IDisposable>;

    WeaponStorePresenterStatExtension(
        Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
        WeaponStoreViewModel& viewModel, Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
        Domain::Services::WindowService::IWindowService& windowService,
        Domain::Services::Debug::IDebugService& debugService);
    ~WeaponStorePresenterStatExtension() override;

    // A signal of another type raises std::invalid_argument("Invalid signal").
    void OnWeaponSelected(const Domain::Services::EventDispatcher::ISignal& signal);
    void Dispose() override;

private:
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    WeaponStoreViewModel& _viewModel;
    Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    bool _subscribed = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::WeaponStorePresenterStatExtension> {
    using Args = platform::di::Args<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
                                    platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess,
                                                     Corvel::Shared::InjectionReferences::Weapon>,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};

/*
 * Declares the link between the pop-up's button commands and the store services. It takes its
 * weapon from the dispatcher's signal and not from the view model, which it uses only for the two
 * commands. Since the store calls are asynchronous, it also owns the tasks it has started.
 * Construction subscribes and Dispose unsubscribes, so the object is active for exactly the time
 * between them.
 */
#pragma once

// The weapon pop-up's buttons: upgrade (closes the window when the store confirms it) and equip
// into the slot numbered like the weapon's category (always closes the window). Both do nothing
// until a weapon has been published.

#include <memory>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/WeaponStore/IWeaponStoreServices.h"
#include "Entities/UserWeapon.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpViewModel.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponPopUpController final : public platform::di::IDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<platform::di::IDisposable>;

    // The arguments are kept as references, so they all have to outlive the controller.
    WeaponPopUpController(WeaponPopUpViewModel& viewModel,
                          Domain::UseCases::WeaponStore::IWeaponStoreServices& services,
                          Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                          Domain::Services::Debug::IDebugService& debugService,
                          Domain::Services::WindowService::IWindowService& windowService);
    ~WeaponPopUpController() override;

    // May be called more than once; the destructor calls it as well.
    void Dispose() override;

private:
    // Ignores signals of other types.
    void OnData(const Domain::Services::EventDispatcher::ISignal& signal);
    platform::async::Task<> Upgrade();
    platform::async::Task<> Equip();
    // Takes ownership of a started task, which a command's handler has no way to await.
    void Keep(platform::async::Task<> task);

    WeaponPopUpViewModel& _viewModel;
    Domain::UseCases::WeaponStore::IWeaponStoreServices& _services;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::Services::WindowService::IWindowService& _windowService;
    // The last published weapon, held jointly with whoever else shares it; empty before the first
    // signal and after Dispose.
    std::shared_ptr<Entities::UserWeapon> _userWeapon;
    std::vector<platform::reactive::Disposable> _disposables;
    // May still hold finished tasks, which go at the next Keep.
    std::vector<platform::async::Task<>> _running;
    // True while the dispatcher holds the OnData delegate, so that it is removed once.
    bool _subscribed = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

// The types follow the constructor's parameter order and have to change with it.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::WeaponPopUpController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponPopUpViewModel,
                                    Corvel::Domain::UseCases::WeaponStore::IWeaponStoreServices,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::Services::WindowService::IWindowService>;
};

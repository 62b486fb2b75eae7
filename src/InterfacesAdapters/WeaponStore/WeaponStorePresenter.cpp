/*
 * Ties the store window's registration with the window service to the presenter's lifetime: the
 * constructor adds it for showing and hiding, and Dispose, also run by the destructor, removes it
 * once.
 */
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenter.h"

#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

WeaponStorePresenter::WeaponStorePresenter(
    WeaponStoreViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::Services::Debug::IDebugService& debugService)
    : _eventDispatcherService(eventDispatcherService),
      _viewModel(viewModel),
      _windowService(windowService),
      _debugService(debugService) {
    _windowService.AddHide(*this);
    _windowService.AddShow(*this);
    _registered = true;
}

WeaponStorePresenter::~WeaponStorePresenter() {
    Dispose();
}

void WeaponStorePresenter::Dispose() {
    if (!_registered) return;
    // Cleared before the removal, so a repeated call returns at the check above.
    _registered = false;
    _debugService.Log(Shared::Helpers::Blue("WeaponStorePresenter Dispose"));
    // Removal goes by type, not by object.
    _windowService.RemoveHide<WeaponStorePresenter>();
    _windowService.RemoveShow<WeaponStorePresenter>();
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore

#pragma once

// Writes one box's view model from weapon data, follows the store's selection (every
// OpenWeaponPopUp marks the box with that weapon id selected and every other box unselected) and
// moves the box to the front on request. The view model's WeaponID must be set before it is made.

#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxViewModel.h"
#include "Shared/WeaponMasterData.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponBoxPresenter final {
public:
    WeaponBoxPresenter(WeaponBoxViewModel& viewModel, Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
                       Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                       Domain::Services::Debug::IDebugService& debugService);
    ~WeaponBoxPresenter();
    WeaponBoxPresenter(const WeaponBoxPresenter&) = delete;
    WeaponBoxPresenter& operator=(const WeaponBoxPresenter&) = delete;

    // To the front of its column, then announces its weapon (which selects it).
    void Sort();
    void SetVisible(bool visible);
    void SetEquipped(bool equipped);
    void UpdateWeapon(const Shared::WeaponMasterData& weapon);
    void Dispose();

    WeaponBoxViewModel& ViewModel() { return _viewModel; }

private:
    void OnOpenWeaponPopUp(const Domain::Services::EventDispatcher::ISignal& signal);

    WeaponBoxViewModel& _viewModel;
    Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Domain::Services::Debug::IDebugService& _debugService;
    bool _subscribed = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

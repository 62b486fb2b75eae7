/*
 * Both handlers read WeaponID when the tap comes, not when they subscribe, so a box that has been
 * given another weapon announces the current one. They capture this, so the controller has to stay
 * in place while subscribed.
 */
#include "InterfacesAdapters/WeaponStore/WeaponBoxController.h"

#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpPresenter.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::UseCases::WeaponStore::OpenWeaponPopUp;

WeaponBoxController::WeaponBoxController(
    WeaponBoxViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService)
    : _viewModel(viewModel), _windowService(windowService), _eventDispatcherService(eventDispatcherService) {
    _disposables.push_back(_viewModel.ClickAndOpenPopUp->Subscribe([this] {
        // The weapon is announced before the window is asked to open.
        _eventDispatcherService.Dispatch(OpenWeaponPopUp(_viewModel.WeaponID->Value()));
        _windowService.ShowWindow<WeaponPopUpPresenter>();
    }));
    _disposables.push_back(_viewModel.ClickAndSelect->Subscribe(
        [this] { _eventDispatcherService.Dispatch(OpenWeaponPopUp(_viewModel.WeaponID->Value())); }));
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore

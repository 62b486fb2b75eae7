/*
 * Keeps one box's view model in step with the weapon data and with the selection signal. The
 * constructor subscribes and sets the first price flag, UpdateWeapon rewrites the state for a
 * given weapon, and Dispose ends the subscription. Selection travels through the dispatcher even
 * when this box starts it: Sort dispatches the signal that OnOpenWeaponPopUp handles.
 */
#include "InterfacesAdapters/WeaponStore/WeaponBoxPresenter.h"

#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "Shared/Helpers.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

using Domain::Services::EventDispatcher::SignalDelegate;
using Domain::UseCases::WeaponStore::OpenWeaponPopUp;

WeaponBoxPresenter::WeaponBoxPresenter(
    WeaponBoxViewModel& viewModel, Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::Services::Debug::IDebugService& debugService)
    : _viewModel(viewModel),
      _weaponDataAccess(weaponDataAccess),
      _eventDispatcherService(eventDispatcherService),
      _debugService(debugService) {
    // The delegate is made from this and the method, and Dispose builds the same pair to
    // unsubscribe, so the presenter must keep its address.
    _eventDispatcherService.Subscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponBoxPresenter::OnOpenWeaponPopUp));
    _subscribed = true;
    const std::string& id = _viewModel.WeaponID->Value();
    _viewModel.ShowPrice->SetValue(!_weaponDataAccess.UserWeaponContains(id));
    _debugService.Log(Shared::Helpers::Magenta("WeaponBoxPresenter: " + id + " - " +
                                               (_viewModel.ShowPrice->Value() ? "True" : "False")));
}

WeaponBoxPresenter::~WeaponBoxPresenter() {
    Dispose();
}

void WeaponBoxPresenter::Dispose() {
    // The destructor calls Dispose again after an explicit call; the flag lets only the first one
    // unsubscribe.
    if (!_subscribed) return;
    _subscribed = false;
    _eventDispatcherService.Unsubscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponBoxPresenter::OnOpenWeaponPopUp));
}

void WeaponBoxPresenter::Sort() {
    _viewModel.SiblingIndex->Execute(0);
    _eventDispatcherService.Dispatch(OpenWeaponPopUp(_viewModel.WeaponID->Value()));
}

void WeaponBoxPresenter::SetVisible(bool visible) {
    _viewModel.Visible->SetValue(visible);
}

void WeaponBoxPresenter::SetEquipped(bool equipped) {
    _viewModel.Equipped->SetValue(equipped);
}

void WeaponBoxPresenter::UpdateWeapon(const Shared::WeaponMasterData& weapon) {
    _viewModel.WeaponID->SetValue(weapon.WeaponID);
    _viewModel.Icon->SetValue(weapon.Sprite);
    _viewModel.Rarity->SetValue(weapon.Rarity);
    _viewModel.Level->SetValue(weapon.Level);
    _viewModel.IsLocked->SetValue(weapon.IsLocked);
    const std::shared_ptr<Entities::UserWeapon> w = _weaponDataAccess.GetWeapon(weapon.WeaponID);
    const bool showPrice = !_weaponDataAccess.UserWeaponContains(weapon.WeaponID);
    _viewModel.ShowPrice->SetValue(showPrice);
    const int display = w->GetDisplay();
    // An offer is display 1 with price 0, or display -1 at any price. Display 1 with price 50 is
    // not one.
    _viewModel.IsIAPOffer->SetValue((display == 1 && w->GetPrice() == 0) || display == -1);
    // Display 1 becomes 0 while the weapon is not owned and -1 once it is. Other values pass
    // through, so 2 stays 2.
    _viewModel.DisplayState->SetValue(display == 1 ? (showPrice ? 0 : -1) : display);
}

void WeaponBoxPresenter::OnOpenWeaponPopUp(const Domain::Services::EventDispatcher::ISignal& signal) {
    const auto* open = dynamic_cast<const OpenWeaponPopUp*>(&signal);
    if (open == nullptr) return;
    // Writes false as well as true, so the box selected before clears itself.
    _viewModel.Selected->SetValue(open->WeaponID == _viewModel.WeaponID->Value());
}

}  // namespace Corvel::InterfacesAdapters::WeaponStore

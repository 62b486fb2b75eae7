/*
 * Turns one configuration into a live weapon box: Create hands it to Build, which clones a
 * template, wires a view model, presenter and controller around it, and returns the view. Values
 * flow from the configuration, the icon source and, for a real weapon, the weapon data into the
 * view model; the view is configured only once that is filled. The view's instance id then keys
 * the entries in both registries and in _viewModels.
 */
#include "App/Services/Instantiator/WeaponBoxFactory.h"

#include <stdexcept>

#include "Shared/Helpers.h"
#include "platform/engine/GameObject.h"

namespace Corvel::App::Services::Instantiator {

using InterfacesAdapters::WeaponStore::IWeaponBox;
using InterfacesAdapters::WeaponStore::WeaponBoxController;
using InterfacesAdapters::WeaponStore::WeaponBoxPresenter;
using InterfacesAdapters::WeaponStore::WeaponBoxViewModel;

WeaponBoxFactory::WeaponBoxFactory(
    WeaponBoxTemplates& templates, WeaponBoxPresenters& presenters, WeaponBoxControllers& controllers,
    Domain::DataAccess::IIconDataAccess& iconDataAccess,
    Domain::Services::WindowService::IWindowService& windowService,
    Domain::Services::Debug::IDebugService& debugService,
    Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    platform::engine::World& world)
    : _templates(templates),
      _presenters(presenters),
      _controllers(controllers),
      _iconDataAccess(iconDataAccess),
      _windowService(windowService),
      _debugService(debugService),
      _weaponDataAccess(weaponDataAccess),
      _eventDispatcherService(eventDispatcherService),
      _world(world) {}

platform::async::Task<IWeaponBox*> WeaponBoxFactory::Create(Shared::WeaponBoxConfigurator configuration) {
    co_return &Build(configuration);
}

IWeaponBox& WeaponBoxFactory::Build(const Shared::WeaponBoxConfigurator& configuration) {
    const platform::engine::ObjectTemplate& original =
        configuration.slotType != 0 ? _templates.InventorySlot : _templates.StoreBox;
    // Checked before cloning, so an unset template leaves nothing behind in the world.
    if (!original) throw std::invalid_argument("the weapon box template is not set");
    platform::engine::GameObject& clone = _world.Instantiate(original);
    IWeaponBox* box = clone.GetComponent<IWeaponBox>();
    if (box == nullptr) {
        // The clone is already in the world here; without this call the failed box would stay
        // there after the throw.
        _world.Destroy(clone);
        throw std::invalid_argument("the weapon box template '" + original.Name() +
                                    "' carries no weapon box view");
    }

    const std::string& id = configuration.WeaponID;
    // An id that passes IsDigitsOnly marks an empty slot: it takes the "emptySlot" icon and is not
    // looked up as a weapon.
    const bool emptySlot = Shared::Helpers::IsDigitsOnly(id);
    auto viewModel = std::make_shared<WeaponBoxViewModel>();
    // Set before the presenter and controller are built, so both receive a view model that already
    // carries its id.
    viewModel->WeaponID->SetValue(id);
    auto presenter = std::make_shared<WeaponBoxPresenter>(*viewModel, _weaponDataAccess,
                                                          _eventDispatcherService, _debugService);
    auto controller =
        std::make_shared<WeaponBoxController>(*viewModel, _windowService, _eventDispatcherService);
    viewModel->Icon->SetValue(_iconDataAccess.GetIcon(emptySlot ? "emptySlot" : id));
    viewModel->Rarity->SetValue(configuration.Rarity);
    viewModel->IsLocked->SetValue(configuration.Locked);
    viewModel->WeaponID->SetValue(id);
    viewModel->AmmoType->SetValue(configuration.Ammo);
    viewModel->Level->SetValue(configuration.Level);
    // An empty slot leaves Price and IsIAPOffer at the view model's initial values.
    if (emptySlot) {
        viewModel->DisplayState->SetValue(0);
    } else {
        const std::shared_ptr<Entities::UserWeapon> weapon = _weaponDataAccess.GetWeapon(id);
        const int display = weapon->GetDisplay();
        viewModel->Price->SetValue(weapon->GetPrice());
        // Display -1 is an offer at any price, display 1 only at price 0: display 1 with price 500
        // gives false.
        viewModel->IsIAPOffer->SetValue((display == 1 && weapon->GetPrice() == 0) || display == -1);
        // Display 1 is split by ownership, 0 if the user has the weapon and -1 if not; other
        // values pass through, so 2 stays 2.
        viewModel->DisplayState->SetValue(display == 1 ? (_weaponDataAccess.UserWeaponContains(id) ? 0 : -1)
                                                       : display);
    }
    box->Configure(*viewModel);
    const int key = box->BoxInstanceID();
    _controllers.Add(key, std::move(controller));
    _presenters.Add(key, std::move(presenter));
    // Presenter, controller and view got the view model by reference; this shared pointer keeps it
    // alive after Build returns.
    _viewModels[key] = std::move(viewModel);
    return *box;
}

void WeaponBoxFactory::LateDispose() {
    _presenters.Dispose();
    _controllers.Dispose();
}

}  // namespace Corvel::App::Services::Instantiator

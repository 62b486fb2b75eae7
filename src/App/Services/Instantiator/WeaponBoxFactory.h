#pragma once

// Builds weapon boxes: clones the store-box template (slotType 0) or the inventory-slot template
// (any other value) without a parent, builds the box's view model, presenter and controller, fills
// the view model and configures the view, and registers controller and presenter under the view's
// instance id. The view models live here as long as their box. The task is complete when returned.
// LateDispose disposes the presenter registry (each presenter withdraws its signal handler) and
// then the controller registry.

#include <map>
#include <memory>

#include "App/Services/Instantiator/IAddressableFactory.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/GenericContainers/Container.h"
#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxController.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxPresenter.h"
#include "Shared/InjectionReferences.h"
#include "Shared/WeaponBoxConfigurator.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/World.h"

namespace Corvel::App::Services::Instantiator {

// The two authored box templates, as the menu scene's installer hands them over.
struct WeaponBoxTemplates {
    platform::engine::ObjectTemplate StoreBox;
    platform::engine::ObjectTemplate InventorySlot;
};

using WeaponBoxPresenters = InterfacesAdapters::GenericContainers::Container<
    std::shared_ptr<InterfacesAdapters::WeaponStore::WeaponBoxPresenter>>;
using WeaponBoxControllers = InterfacesAdapters::GenericContainers::Container<
    std::shared_ptr<InterfacesAdapters::WeaponStore::WeaponBoxController>>;

class WeaponBoxFactory final
    : public IAddressableFactory<InterfacesAdapters::WeaponStore::IWeaponBox, Shared::WeaponBoxConfigurator>,
      public platform::di::ILateDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<
        IAddressableFactory<InterfacesAdapters::WeaponStore::IWeaponBox, Shared::WeaponBoxConfigurator>,
        platform::di::ILateDisposable>;

    WeaponBoxFactory(WeaponBoxTemplates& templates, WeaponBoxPresenters& presenters,
                     WeaponBoxControllers& controllers, Domain::DataAccess::IIconDataAccess& iconDataAccess,
                     Domain::Services::WindowService::IWindowService& windowService,
                     Domain::Services::Debug::IDebugService& debugService,
                     Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
                     Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                     platform::engine::World& world);

    platform::async::Task<InterfacesAdapters::WeaponStore::IWeaponBox*> Create(
        Shared::WeaponBoxConfigurator configuration) override;
    void LateDispose() override;

private:
    InterfacesAdapters::WeaponStore::IWeaponBox& Build(const Shared::WeaponBoxConfigurator& configuration);

    WeaponBoxTemplates& _templates;
    WeaponBoxPresenters& _presenters;
    WeaponBoxControllers& _controllers;
    Domain::DataAccess::IIconDataAccess& _iconDataAccess;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    platform::engine::World& _world;
    std::map<int, std::shared_ptr<InterfacesAdapters::WeaponStore::WeaponBoxViewModel>> _viewModels;
};

}  // namespace Corvel::App::Services::Instantiator

template <>
struct platform::di::Inject<Corvel::App::Services::Instantiator::WeaponBoxFactory> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args =
        platform::di::Args<Corvel::App::Services::Instantiator::WeaponBoxTemplates,
                           Corvel::App::Services::Instantiator::WeaponBoxPresenters,
                           Corvel::App::Services::Instantiator::WeaponBoxControllers,
                           platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess, Refs::Icon>,
                           Corvel::Domain::Services::WindowService::IWindowService,
                           Corvel::Domain::Services::Debug::IDebugService,
                           platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>,
                           Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           platform::engine::World>;
};

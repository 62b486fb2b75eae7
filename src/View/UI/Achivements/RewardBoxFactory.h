/*
 * Offers reward boxes at two levels: a factory that returns the box's view, and an adapter that
 * returns the view's scene object. The adapter awaits the factory through the IAddressableFactory
 * interface and does not depend on the concrete class. A failed creation therefore surfaces at
 * that await and ends the adapter's task too. The Inject specialisations at the bottom list the
 * constructor arguments of both classes and have to follow any change to those constructors.
 */
#pragma once

// Builds reward preview boxes: clones the box template (no parent), makes the box's view model,
// presenter and controller, sets the icon (by the reward id) and the amount before the view binds,
// and registers the controller and presenter under the box view's instance id. A reward id without
// an icon fails before anything is registered, and the clone made for it is destroyed. Main thread
// only.

#include <memory>

#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Achievements/IAddressableFactory.h"
#include "InterfacesAdapters/Achievements/IRewardBoxInstantiator.h"
#include "InterfacesAdapters/Achievements/RewardBoxController.h"
#include "InterfacesAdapters/GenericContainers/Container.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/Achivements/RewardBoxView.h"
#include "platform/di/Inject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::Achivements {

using RewardBoxPresenters = InterfacesAdapters::GenericContainers::Container<
    std::shared_ptr<InterfacesAdapters::Achievements::RewardBoxPresenter>>;
using RewardBoxControllers = InterfacesAdapters::GenericContainers::Container<
    std::shared_ptr<InterfacesAdapters::Achievements::RewardBoxController>>;

// Holds only references and keeps no record of the boxes itself; what Create leaves behind is the
// clone in the world and the entries in the two containers.
class RewardBoxFactory final
    : public InterfacesAdapters::Achievements::IAddressableFactory<RewardBoxView,
                                                                   Shared::RewardBoxConfigurator> {
public:
    // Takes no ownership: all eight arguments have to outlive the factory. Presenters come before
    // controllers here and in the Inject arguments below.
    RewardBoxFactory(platform::engine::ObjectTemplate& rewardBoxTemplate, RewardBoxPresenters& presenters,
                     RewardBoxControllers& controllers, Domain::DataAccess::IIconDataAccess& iconDataAccess,
                     Domain::Services::WindowService::IWindowService& windowService,
                     Domain::Services::Debug::IDebugService& debugService,
                     Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                     platform::engine::World& world)
        : _rewardBoxTemplate(rewardBoxTemplate),
          _rewardPresenterContainer(presenters),
          _rewardControllerContainer(controllers),
          _iconDataAccess(iconDataAccess),
          _windowService(windowService),
          _debugService(debugService),
          _eventDispatcherService(eventDispatcherService),
          _world(world) {}

    // Does not suspend: the task it returns already holds the view or the exception. On success
    // the view is not null. ItemID picks the icon and amount the number shown.
    platform::async::Task<RewardBoxView*> Create(Shared::RewardBoxConfigurator configuration) override;

private:
    platform::engine::ObjectTemplate& _rewardBoxTemplate;
    // Filled under the view's instance id, the same key as in the controller container.
    RewardBoxPresenters& _rewardPresenterContainer;
    RewardBoxControllers& _rewardControllerContainer;
    // An exception from its icon lookup is caught in Create and becomes a failed task.
    Domain::DataAccess::IIconDataAccess& _iconDataAccess;
    // Only passed on: this and the event dispatcher go to each new controller, the debug service
    // to each new presenter.
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    // Used both to make the clone and to destroy it again when a later step fails.
    platform::engine::World& _world;
};

// IRewardBoxInstantiator over the box factory: the created view's scene object.
class RewardBoxInstantiator final : public InterfacesAdapters::Achievements::IRewardBoxInstantiator {
public:
    // Keeps a reference to the factory, so the factory has to live as long as this object and any
    // Instantiate call still in progress.
    explicit RewardBoxInstantiator(
        InterfacesAdapters::Achievements::IAddressableFactory<RewardBoxView, Shared::RewardBoxConfigurator>&
            rewardBoxFactory)
        : _rewardBoxFactory(rewardBoxFactory) {}

    // The configuration is taken by value, so the coroutine has its own copy and does not depend
    // on the caller's object.
    platform::async::Task<platform::engine::GameObject*> Instantiate(
        Shared::RewardBoxConfigurator configuration) override {
        platform::async::Task<RewardBoxView*> created = _rewardBoxFactory.Create(std::move(configuration));
        // Rethrows when the creation failed, so the line below runs only with a view and needs no
        // null check.
        RewardBoxView* view = co_await std::move(created);
        co_return &view->GetGameObject();
    }

private:
    InterfacesAdapters::Achievements::IAddressableFactory<RewardBoxView, Shared::RewardBoxConfigurator>&
        _rewardBoxFactory;
};

}  // namespace Corvel::View::UI::Achivements

// The arguments stand in the order of the constructor parameters. The template and the icon access
// are requested with an id, the other six by type alone.
template <>
struct platform::di::Inject<Corvel::View::UI::Achivements::RewardBoxFactory> {
    using Args = platform::di::Args<platform::di::Id<platform::engine::ObjectTemplate,
                                                     Corvel::Shared::InjectionReferences::RewardBoxTemplate>,
                                    Corvel::View::UI::Achivements::RewardBoxPresenters,
                                    Corvel::View::UI::Achivements::RewardBoxControllers,
                                    platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess,
                                                     Corvel::Shared::InjectionReferences::Icon>,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    platform::engine::World>;
};
// Requests the factory by its interface, as the constructor does, so that interface is what has to
// be bound.
template <>
struct platform::di::Inject<Corvel::View::UI::Achivements::RewardBoxInstantiator> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Achievements::IAddressableFactory<
        Corvel::View::UI::Achivements::RewardBoxView, Corvel::Shared::RewardBoxConfigurator>>;
};

/*
 * Declares a store controller that is driven by events: after construction its subscriptions call
 * the handlers, and the public On... methods serve as callbacks for signals, view-model events and
 * adverts. What the screen shows is derived from _weapons, _currentWeaponIndex and the data-access
 * services, and is published through the view model rather than returned. The services are held by
 * reference, so they must outlive the controller. Dispose ends the subscriptions, and the
 * destructor calls it as well.
 */
#pragma once

// The carousel store's controller.

#include <memory>
#include <string>
#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/IWeaponStoreDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Input/IInputHandler.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IShowRewardedAd.h"
#include "Entities/WeaponItem.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

// It pages through the store weapons (by cube price, dearest first, without the ones shown only as
// offers), evaluates the centred weapon (buy button when the player has 200 cubes and lacks it,
// modifier buttons when it is owned and 600 cubes are there), buys it, buys its modifiers and shows
// the free-cubes advertisement.
class WeaponStoreControllerTessik final : public platform::di::IDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<platform::di::IDisposable>;

    // Subscribes before it returns, so events can arrive as soon as the object exists.
    WeaponStoreControllerTessik(
        WeaponStoreViewModel& viewModel, Domain::Services::Reward::IRewardService& rewardService,
        Domain::UseCases::Ads::IShowRewardedAd& showRewardedAd,
        Domain::DataAccess::ICurrencyDataAccess& currencyDataAccess,
        Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
        Domain::Services::Serializer::ISerializer& serializer,
        Domain::DataAccess::IWeaponStoreDataAccess& weaponStoreDataAccess,
        Domain::DataAccess::IInventoryDataAccess& inventoryDataAccess,
        Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
        Domain::Services::Input::IInputHandler& inputHandler,
        Domain::Services::Debug::IDebugService& debugService,
        Domain::Services::WindowService::IWindowService& windowService);
    ~WeaponStoreControllerTessik() override;

    // Swipes page the carousel.
    void OnSwipe(const Domain::Services::EventDispatcher::ISignal& signal);
    // Recomputes the button states for the centred weapon. The purchase methods call it after a
    // change, and the view model's UpdateData event asks for it from outside.
    void OnWeaponSelected();
    // Pays the reward for Ok; other results are dropped without a message.
    void OnAdCompleted(Shared::RewardedAdStatus result);
    void Dispose() override;

    // The list does not change after construction, and the reference is valid as long as the
    // controller lives.
    const std::vector<Entities::WeaponItem>& Weapons() const { return _weapons; }
    // May lie outside Weapons(), so check the range before using it as an index.
    int CurrentWeaponIndex() const { return _currentWeaponIndex; }

private:
    // Takes the cubes first and grants the weapon second; a grant that throws leads to a refund.
    platform::async::Task<> OnPurchaseWeaponButtonClicked();
    // The id is a position in the library's modifier list, counted from 0, and also chooses the
    // price. The weapon must already be owned.
    platform::async::Task<> OnPurchaseWeaponModiefierClicked(int id);
    // Null when the index is outside the list; otherwise the pointer refers to an element of
    // _weapons.
    const Entities::WeaponItem* Centred() const;
    // Null when no box carries the id.
    Domain::DataAccess::IWeaponStoreDataAccess::Box StoreBox(const std::string& id) const;
    // Null means not owned; callers use it as their ownership test.
    std::shared_ptr<Entities::UserWeapon> Owned(const std::string& id) const;
    int CubeBalance() const;
    // Takes over the task and holds it until a later call finds it completed.
    void Keep(platform::async::Task<> task);

    WeaponStoreViewModel& _viewModel;
    Domain::Services::Reward::IRewardService& _rewardService;
    Domain::UseCases::Ads::IShowRewardedAd& _showRewardedAd;
    Domain::DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    Domain::DataAccess::IWeaponDataAccess& _weaponDataAccess;
    // Sorted and filtered once in the constructor and left alone afterwards, so a pointer from
    // Centred stays valid across a co_await.
    std::vector<Entities::WeaponItem> _weapons;
    // Handles of the view-model subscriptions; the swipe subscription is separate and is ended by
    // Unsubscribe.
    std::vector<platform::reactive::Disposable> _disposables;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::DataAccess::IInventoryDataAccess& _inventoryDataAccess;
    Domain::DataAccess::IWeaponStoreDataAccess& _weaponStoreDataAccess;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    [[maybe_unused]] Domain::Services::Serializer::ISerializer& _serializer;
    [[maybe_unused]] Domain::Services::Input::IInputHandler& _inputHandler;
    Domain::Services::WindowService::IWindowService& _windowService;
    // The centred index starts at 2; fewer weapons than that leave nothing centred (logged), and every
    // button then does nothing.
    int _currentWeaponIndex = 2;
    std::vector<platform::async::Task<>> _running;
    // True from the swipe subscription until the first Dispose.
    bool _subscribed = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

// Names the dependencies in the constructor's parameter order. The currency, weapon and serializer
// interfaces are requested with an id, the others by type alone.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::WeaponStoreControllerTessik> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
        Corvel::Domain::Services::Reward::IRewardService, Corvel::Domain::UseCases::Ads::IShowRewardedAd,
        platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess, Refs::Currency>,
        platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>,
        platform::di::Id<Corvel::Domain::Services::Serializer::ISerializer, Refs::EngineJson>,
        Corvel::Domain::DataAccess::IWeaponStoreDataAccess, Corvel::Domain::DataAccess::IInventoryDataAccess,
        Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
        Corvel::Domain::Services::Input::IInputHandler, Corvel::Domain::Services::Debug::IDebugService,
        Corvel::Domain::Services::WindowService::IWindowService>;
};

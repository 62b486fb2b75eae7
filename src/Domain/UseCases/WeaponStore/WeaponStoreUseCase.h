#pragma once

// The weapon store's domain logic in the menu scene.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/IWeaponStoreDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/IEconomyJournal.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/UseCases/IAP/IIAPService.h"
#include "Domain/UseCases/WeaponStore/IWeaponStoreServices.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::WeaponStore {

// It fills the grid with the store's catalogue weapons and the strip with the six slots, keeps the
// grid sorted, answers every selection with the pop-up's data, and buys, upgrades and equips. It
// changes boxes only through the box data access and announces changes with the store signals.
//
// Threading: every step runs on the main loop. The lists it reads (catalogue, owned weapons, slots,
// boxes) are the ones the main loop changes, so no step reads them from a worker; the order of
// signals and answers is the one the steps are written in.
class WeaponStoreUseCase final : public IWeaponStoreServices,
                                 public platform::di::IInitializable,
                                 public platform::di::IDisposable {
public:
    using Interfaces = SystemUtilities::InterfaceList<IWeaponStoreServices, platform::di::IInitializable,
                                                      platform::di::IDisposable>;
    using Box = DataAccess::IWeaponStoreDataAccess::Box;

    WeaponStoreUseCase(DataAccess::IWeaponDataAccess& weaponDataAccess,
                       DataAccess::IWeaponStoreDataAccess& weaponStoreDataAccess,
                       DataAccess::IInventoryDataAccess& inventoryDataAccess,
                       Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                       DataAccess::ICurrencyDataAccess& currencyDataAccess,
                       Services::Reward::IRewardService& rewardService, IAP::IIAPService& iapService,
                       Services::Debug::IDebugService& debugService,
                       Services::Reward::IEconomyJournal& journal);
    ~WeaponStoreUseCase() override;

    // Starts the store's build (after the start-up has finished) and returns at once.
    void Initialize() override;
    void Dispose() override;

    platform::async::Task<> EquipWeapon(std::pair<int, std::string> slotAndWeapon) override;
    void SetWeaponPopUpData(const std::string& weaponID) override;
    void AddWeaponToStore(const std::string& weaponItem) override;
    // Money (purchases and upgrades): the player never pays for nothing, and nothing is taken or granted
    // twice. Every purchase and upgrade is recorded in the economy journal before anything is taken, and
    // each of its requests carries its own request id. A step the backend refuses ends the operation with
    // false and gives back what was taken (a purchase whose grant is refused, an upgrade whose shards or
    // stored level are refused; the level is then restored). A step that gets no answer also answers
    // false, and the journal finishes the operation at the next start (or gives it back if the backend
    // then refuses).
    platform::async::Task<bool> UpgradeWeapon(std::string id) override;
    platform::async::Task<bool> BuyWeapon(std::string id, Shared::CurrencyName currencyType) override;
    platform::async::Task<> EquipWeaponUnlimited(std::pair<int, std::string> slotAndWeapon) override;

    // The build started by Initialize (null before); for those who wait for the store to stand.
    const platform::async::Task<>* StartTask() const { return _start.get(); }

private:
    platform::async::Task<> Start();
    platform::async::Task<> SortBy();
    platform::async::Task<> DeactivateEquipedWeapons();
    platform::async::Task<> SetInventory();
    platform::async::Task<> SetEquipped();
    platform::async::Task<> EquipWeaponUnlimitedSteps(int slot, std::string weaponId);
    platform::async::Task<> AddToStore(std::string weaponItem);
    void ChangeEquipState(const std::string& id, bool state);

    void OnOpenWeaponPopUp(const Services::EventDispatcher::ISignal& signal);
    void OnAddWeaponToStore(const Services::EventDispatcher::ISignal& signal);

    Box FirstStoreBox(const std::string& weaponId) const;
    std::shared_ptr<Entities::UserWeapon> FirstOwned(const std::string& weaponId) const;
    void Keep(platform::async::Task<> task);

    DataAccess::IWeaponDataAccess& _weaponDataAccess;
    DataAccess::IWeaponStoreDataAccess& _weaponStoreDataAccess;
    DataAccess::IInventoryDataAccess& _inventoryDataAccess;
    Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    Services::Reward::IRewardService& _rewardService;
    IAP::IIAPService& _iapService;
    Services::Debug::IDebugService& _debugService;
    Services::Reward::IEconomyJournal& _journal;
    bool _isEquipingInProcess = false;
    bool _subscribed = false;
    std::unique_ptr<platform::async::Task<>> _start;
    std::vector<platform::async::Task<>> _running;  // background work; stops with this object
};

}  // namespace Corvel::Domain::UseCases::WeaponStore

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::WeaponStore::WeaponStoreUseCase> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<
        platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>,
        Corvel::Domain::DataAccess::IWeaponStoreDataAccess, Corvel::Domain::DataAccess::IInventoryDataAccess,
        Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
        platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess, Refs::Currency>,
        Corvel::Domain::Services::Reward::IRewardService, Corvel::Domain::UseCases::IAP::IIAPService,
        Corvel::Domain::Services::Debug::IDebugService, Corvel::Domain::Services::Reward::IEconomyJournal>;
};

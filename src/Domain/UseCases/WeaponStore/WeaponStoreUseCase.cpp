/*
 * Runs the weapon store: fills the grid and the inventory row at start, answers pop-up requests,
 * and buys, upgrades and equips weapons. Initialize launches Start, which waits for the game and
 * then builds the boxes that the other methods later find by weapon id. Actions paid in game
 * currency go through the economy journal: open an entry, charge, grant or store, then close it,
 * refund it or leave it open for the next start. Equipped ids are kept by slot, and a digits-only
 * id stands for an empty slot.
 */
#include "Domain/UseCases/WeaponStore/WeaponStoreUseCase.h"

#include <algorithm>
#include <exception>

#include "Domain/UseCases/WeaponStore/AddWeaponToStore.h"
#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "Domain/UseCases/WeaponStore/SendProcessedDataWeaponPopUp.h"
#include "Domain/UseCases/WeaponStore/SortWeaponBox.h"
#include "Domain/UseCases/WeaponStore/VisibleWeaponBox.h"
#include "Entities/WeaponProcessor/RarityProcessor.h"
#include "Shared/CurrencyUtilities.h"
#include "Shared/ErrorText.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "platform/async/Waits.h"

namespace Corvel::Domain::UseCases::WeaponStore {

using Services::EventDispatcher::SignalDelegate;
using Services::Reward::OutcomeOf;
using Services::Reward::StepOutcome;
using Shared::CurrencyName;
using Shared::ErrorText;
using Shared::Helpers;

WeaponStoreUseCase::WeaponStoreUseCase(
    DataAccess::IWeaponDataAccess& weaponDataAccess,
    DataAccess::IWeaponStoreDataAccess& weaponStoreDataAccess,
    DataAccess::IInventoryDataAccess& inventoryDataAccess,
    Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    DataAccess::ICurrencyDataAccess& currencyDataAccess, Services::Reward::IRewardService& rewardService,
    IAP::IIAPService& iapService, Services::Debug::IDebugService& debugService,
    Services::Reward::IEconomyJournal& journal)
    : _weaponDataAccess(weaponDataAccess),
      _weaponStoreDataAccess(weaponStoreDataAccess),
      _inventoryDataAccess(inventoryDataAccess),
      _eventDispatcherService(eventDispatcherService),
      _currencyDataAccess(currencyDataAccess),
      _rewardService(rewardService),
      _iapService(iapService),
      _debugService(debugService),
      _journal(journal) {
    _eventDispatcherService.Subscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponStoreUseCase::OnOpenWeaponPopUp));
    _eventDispatcherService.Subscribe<WeaponStore::AddWeaponToStore>(
        SignalDelegate(this, &WeaponStoreUseCase::OnAddWeaponToStore));
    _subscribed = true;
    // Catalogue rarities and stored levels the rules do not define are reported to the store's log.
    Entities::WeaponProcessor::RarityProcessor::SetFallbackLog(
        [this](const std::string& message) { _debugService.LogError(Helpers::Red(message)); });
}

WeaponStoreUseCase::~WeaponStoreUseCase() {
    Dispose();
}

void WeaponStoreUseCase::Dispose() {
    // Makes a repeated call harmless, since the destructor calls Dispose again after an explicit
    // one.
    if (!_subscribed) return;
    _subscribed = false;
    // The fallback log captures this, so it is cleared before the object goes; otherwise a later
    // report would call into a destroyed store.
    Entities::WeaponProcessor::RarityProcessor::SetFallbackLog({});
    _eventDispatcherService.Unsubscribe<OpenWeaponPopUp>(
        SignalDelegate(this, &WeaponStoreUseCase::OnOpenWeaponPopUp));
    _eventDispatcherService.Unsubscribe<WeaponStore::AddWeaponToStore>(
        SignalDelegate(this, &WeaponStoreUseCase::OnAddWeaponToStore));
}

void WeaponStoreUseCase::Initialize() {
    // Kept in a member so that Start, which may wait for a long time, isn't destroyed when this
    // method returns.
    _start = std::make_unique<platform::async::Task<>>(Start());
}

// Holds tasks that no caller awaits until they end. Finished ones are erased on the next call, and
// a task already complete on arrival isn't stored.
void WeaponStoreUseCase::Keep(platform::async::Task<> task) {
    std::erase_if(_running, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) _running.push_back(std::move(task));
}

void WeaponStoreUseCase::OnOpenWeaponPopUp(const Services::EventDispatcher::ISignal& signal) {
    if (const auto* open = dynamic_cast<const OpenWeaponPopUp*>(&signal)) SetWeaponPopUpData(open->WeaponID);
}

void WeaponStoreUseCase::OnAddWeaponToStore(const Services::EventDispatcher::ISignal& signal) {
    if (const auto* add = dynamic_cast<const WeaponStore::AddWeaponToStore*>(&signal))
        AddWeaponToStore(add->WeaponID);
}

// Returns the first match and skips null entries. Null means that the weapon has no store box,
// which callers treat as nothing to update.
WeaponStoreUseCase::Box WeaponStoreUseCase::FirstStoreBox(const std::string& weaponId) const {
    for (const Box& box : _weaponStoreDataAccess.GetAllWeaponBoxes())
        if (box && box->WeaponID == weaponId) return box;
    return nullptr;
}

// Hands out the shared weapon object, not a copy, so a change made through the result, as in
// UpgradeWeapon, shows wherever that object is shared.
std::shared_ptr<Entities::UserWeapon> WeaponStoreUseCase::FirstOwned(const std::string& weaponId) const {
    for (const auto& weapon : _weaponDataAccess.GetAllUserWeapons())
        if (weapon && weapon->WeaponId() == weaponId) return weapon;
    return nullptr;
}

platform::async::Task<> WeaponStoreUseCase::Start() {
    co_await platform::async::WaitUntil([] { return Shared::GameDefault::GameStatus == 1; });
    std::vector<Entities::WeaponItem> catalogue = _weaponDataAccess.GetAllWeapons();
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [](const Entities::WeaponItem& a, const Entities::WeaponItem& b) {
                         return a.Attributes.pricew > b.Attributes.pricew;
                     });
    const std::vector<std::string> storeIds = _weaponDataAccess.GetStoreWeaponsId();
    for (const Entities::WeaponItem& weapon : catalogue) {
        // The store ids only filter; the boxes are added in the catalogue's sorted order, dearest
        // first.
        if (std::find(storeIds.begin(), storeIds.end(), weapon.Id) == storeIds.end()) continue;
        co_await _weaponStoreDataAccess.AddWeapon(weapon);
    }
    co_await SortBy();
    co_await DeactivateEquipedWeapons();
    co_await SetInventory();
    co_await SetEquipped();
}

// Sends one signal per box, and each moves its box to the front, so the comparator's order is the
// reverse of what is shown. Of two boxes alike but for prices 300 and 100, the 300 is sent first
// and the 100 then goes in front of it.
platform::async::Task<> WeaponStoreUseCase::SortBy() {
    const std::vector<std::string> equipped = _inventoryDataAccess.GetEquippedUserWeapons();
    std::vector<Box> boxes = _weaponStoreDataAccess.GetAllWeaponBoxes();
    const auto isEquipped = [&](const Box& box) {
        return std::find(equipped.begin(), equipped.end(), box->WeaponID) != equipped.end();
    };
    std::stable_sort(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) {
        // The keys apply in turn: non-IAP before IAP, locked before unlocked, not equipped before
        // equipped, then higher price first. Shown in reverse, IAP boxes lead and locked ones come
        // last within their group.
        if (a->IsIAP != b->IsIAP) return !a->IsIAP;
        if (a->Locked != b->Locked) return a->Locked;
        const bool ea = isEquipped(a);
        const bool eb = isEquipped(b);
        if (ea != eb) return !ea;
        return a->Price > b->Price;
    });
    for (const Box& box : boxes)
        _eventDispatcherService.Dispatch(SortWeaponBox(box->InstanceID));
    co_return;
}

platform::async::Task<> WeaponStoreUseCase::DeactivateEquipedWeapons() {
    for (const std::string& id : _inventoryDataAccess.GetEquippedUserWeapons())
        if (const Box box = FirstStoreBox(id))
            _eventDispatcherService.Dispatch(VisibleWeaponBox(box->InstanceID, false));
    co_return;
}

platform::async::Task<> WeaponStoreUseCase::SetInventory() {
    const std::vector<std::string> equipped = _inventoryDataAccess.GetEquippedUserWeapons();
    // Fills six slots even when fewer are stored. With "a" and "1" stored, slot 0 shows a if it is
    // owned, slot 1 is a placeholder, and slots 2 to 5 lie past the end of the list and get
    // placeholders too.
    for (int slot = 0; slot < 6; ++slot) {
        std::shared_ptr<Entities::UserWeapon> weapon;
        if (slot < static_cast<int>(equipped.size()) && !Helpers::IsDigitsOnly(equipped[slot])) {
            if (_weaponDataAccess.UserWeaponContains(equipped[slot])) {
                weapon = _weaponDataAccess.GetUserWeapon(equipped[slot]);
            } else {
                // A slot naming a weapon the player does not own shows as empty rather than failing.
                _debugService.Log(Helpers::Red("Equipped weapon not owned: " + equipped[slot]));
            }
        }
        if (!weapon) weapon = std::make_shared<Entities::UserWeapon>(Entities::UserWeapon::EmptySlot(slot));
        co_await _weaponStoreDataAccess.AddInventoryWeapon(std::move(weapon), slot);
    }
}

platform::async::Task<> WeaponStoreUseCase::SetEquipped() {
    for (const std::string& id : _inventoryDataAccess.GetEquippedUserWeapons())
        if (!Helpers::IsDigitsOnly(id)) ChangeEquipState(id, true);
    co_return;
}

void WeaponStoreUseCase::ChangeEquipState(const std::string& id, bool state) {
    if (const Box box = FirstStoreBox(id)) _weaponStoreDataAccess.SetEquippedState(box, state);
}

void WeaponStoreUseCase::SetWeaponPopUpData(const std::string& weaponID) {
    _debugService.Log(std::string("WeaponStoreUseCase SetWeaponPopUpData: ") + weaponID);
    const bool equipped = _inventoryDataAccess.ContainsUserWeapon(weaponID);
    // The last argument is the lock: false for an owned weapon, sent as the player's own object,
    // and true for one taken from the catalogue.
    if (auto owned = FirstOwned(weaponID)) {
        _eventDispatcherService.Dispatch(SendProcessedDataWeaponPopUp(std::move(owned), equipped, false));
    } else {
        _eventDispatcherService.Dispatch(
            SendProcessedDataWeaponPopUp(_weaponDataAccess.GetWeapon(weaponID), equipped, true));
    }
}

void WeaponStoreUseCase::AddWeaponToStore(const std::string& weaponItem) {
    Keep(AddToStore(weaponItem));
}

// Takes the id by value because the coroutine can outlive the string its caller received by
// reference. An unknown id adds nothing.
platform::async::Task<> WeaponStoreUseCase::AddToStore(std::string weaponItem) {
    for (const Entities::WeaponItem& weapon : _weaponDataAccess.GetAllWeapons()) {
        if (weapon.Id != weaponItem) continue;
        co_await _weaponStoreDataAccess.AddWeapon(weapon);
        co_return;
    }
}

platform::async::Task<bool> WeaponStoreUseCase::BuyWeapon(std::string id, CurrencyName currencyType) {
    const Entities::WeaponItem* weapon = nullptr;
    for (const Entities::WeaponItem& w : _weaponDataAccess.GetAllWeapons())
        if (w.Id == id) {
            weapon = &w;
            break;
        }
    std::exception_ptr grantFailure;
    if (currencyType == CurrencyName::IAP) {
        _debugService.Log(std::string("WeaponStoreUseCase BuyWeapon: IAP"));
        // The purchase service grants a store product's goods (this weapon) before it answers, and
        // tells the store only then; a failed grant answers false.
        const bool purchased = co_await _iapService.PurchaseProduct(Shared::Helpers::ToLower("iap_" + id));
        if (!purchased) co_return false;
        _debugService.Log(std::string("Weapon Purchased"));
    } else {
        if (weapon == nullptr) co_return false;
        const std::string weaponId = weapon->Id;
        const int price = weapon->Attributes.pricew;
        const std::optional<Entities::Currency> balance = _currencyDataAccess.GetCurrency(currencyType);
        // A missing currency counts as unaffordable, and an exact balance is enough: 500 held buys
        // at 500, 499 does not.
        if (!balance || balance->Amount < price) co_return false;
        // Opened before any currency moves, so an interrupted purchase leaves a record that the
        // next start can finish or give back.
        const std::optional<DataAccess::EconomyJournalEntry> entry =
            _journal.OpenPurchase(weaponId, currencyType, price);
        if (!entry) co_return false;
        const StepOutcome paid = co_await _journal.Charge(entry->Id, 0);
        // Refused means that nothing was taken, so the entry can go. With no answer the charge may
        // have gone through, so the entry stays open for recovery.
        if (paid == StepOutcome::Refused) _journal.Drop(entry->Id);
        if (paid != StepOutcome::Done) co_return false;
        _debugService.Log(std::string("Weapon Purchased"));
        _debugService.Log("Weapon Id: " + weaponId);
        // C++ doesn't allow co_await inside a catch handler, so the exception is kept and handled
        // after the block, where Refund can be awaited.
        try {
            std::vector<std::string> ids{weaponId};
            co_await _rewardService.RewardWeaponOnce(std::move(ids), entry->FinishRequestId);
        } catch (...) {
            grantFailure = std::current_exception();
        }
        switch (OutcomeOf(grantFailure)) {
            case StepOutcome::Done:
                _journal.Close(entry->Id);
                break;
            case StepOutcome::Refused:
                _debugService.LogError(Helpers::Red("Weapon not granted, price given back: " + weaponId +
                                                    ": " + ErrorText(grantFailure)));
                co_await _journal.Refund(entry->Id);
                co_return false;
            // The grant may have happened, so a refund now could leave the player with both the
            // weapon and the price; the entry stays open instead.
            case StepOutcome::NoAnswer:
                _debugService.LogError(
                    Helpers::Red("Weapon grant got no answer; finished at the next start: " + weaponId +
                                 ": " + ErrorText(grantFailure)));
                co_return false;
        }
    }
    if (const Box box = FirstStoreBox(id); box && _weaponDataAccess.UserWeaponContains(id))
        _weaponStoreDataAccess.UpdateWeaponBoxData(box, *_weaponDataAccess.GetUserWeapon(id));
    // Sorted after the box refresh, because the order depends on fields of the box such as Locked
    // and Price.
    co_await SortBy();
    co_return true;
}

platform::async::Task<bool> WeaponStoreUseCase::UpgradeWeapon(std::string id) {
    const std::shared_ptr<Entities::UserWeapon> weapon = FirstOwned(id);
    if (!weapon) co_return false;
    // The cast picks the shard currency by the weapon's rarity, so ShardRarity must keep the same
    // numbering as GetRarity.
    const CurrencyName shardCurrency =
        Shared::CurrencyUtilities::GetCurrency(static_cast<Shared::ShardRarity>(weapon->GetRarity()));
    const std::optional<Entities::Currency> cubes = _currencyDataAccess.GetCurrency(CurrencyName::Cube);
    const std::optional<Entities::Currency> shards = _currencyDataAccess.GetCurrency(shardCurrency);
    const int cubeCost = static_cast<int>(weapon->GetCostCube());
    const int shardCost = static_cast<int>(weapon->GetCostShard());
    // The check uses the costs before truncation, while the charges are whole numbers: a cube cost
    // of 12.5 needs 13 cubes and charges 12. Both balances are checked before the journal opens,
    // so a shortfall takes nothing.
    if (!cubes || !shards || weapon->GetCostShard() > static_cast<float>(shards->Amount) ||
        weapon->GetCostCube() > static_cast<float>(cubes->Amount))
        co_return false;
    _debugService.Log(std::string("WeaponStoreUseCase UpgradeWeapon userWeapon: Can Afford"));

    const int previousLevel = weapon->GetLevel();
    const std::optional<DataAccess::EconomyJournalEntry> entry =
        _journal.OpenUpgrade(id, previousLevel + 1, cubeCost, shardCurrency, shardCost);
    if (!entry) co_return false;
    const StepOutcome cubesPaid = co_await _journal.Charge(entry->Id, 0);
    if (cubesPaid == StepOutcome::Refused) _journal.Drop(entry->Id);
    if (cubesPaid != StepOutcome::Done) co_return false;
    const StepOutcome shardsPaid = co_await _journal.Charge(entry->Id, 1);
    // The cubes are already paid here, so a refused shard charge needs Refund rather than Drop.
    // With no answer the entry stays open, as the outcome isn't known.
    if (shardsPaid == StepOutcome::Refused) co_await _journal.Refund(entry->Id);
    if (shardsPaid != StepOutcome::Done) co_return false;

    // Raises the level on the player's own weapon object before it is stored, since
    // UpdateWeaponOnce is given the raised weapon; a refused store must therefore put the level
    // back.
    weapon->Upgrade();
    _debugService.Log(std::string("WeaponStoreUseCase UpgradeWeapon userWeapon: Upgrade"));
    bool stored = false;
    std::exception_ptr updateFailure;
    try {
        stored = co_await _weaponDataAccess.UpdateWeaponOnce(*weapon, entry->FinishRequestId);
    } catch (...) {
        updateFailure = std::current_exception();
    }
    _debugService.Log(std::string("WeaponStoreUseCase UpgradeWeapon weaponUpdateSuccess: ") +
                      (stored ? "True" : "False"));
    // An update that answers false without throwing leaves updateFailure null and takes the
    // rollback below, like a refused one.
    if (!stored) {
        if (updateFailure)
            _debugService.LogError(Helpers::Red("Upgrade not stored: " + ErrorText(updateFailure)));
        if (OutcomeOf(updateFailure) == StepOutcome::NoAnswer) {
            // Paid for: the raised level stays, and the next start stores it.
            co_return false;
        }
        // The level goes back before Refund is awaited: a failed upgrade from 3 reads 3 again, not
        // 4, while the price is being returned.
        weapon->WeaponState().SetLevel(previousLevel);
        co_await _journal.Refund(entry->Id);
        co_return false;
    }
    // Closed only once the level is stored; closing sooner would lose the record that recovery
    // needs.
    _journal.Close(entry->Id);

    if (const Box box = FirstStoreBox(id)) {
        _debugService.Log("WeaponStoreUseCase UpgradeWeapon weaponBox: " + std::to_string(box->InstanceID) +
                          " " + id);
        _weaponStoreDataAccess.UpdateWeaponBoxData(box, *weapon);
    }
    if (_inventoryDataAccess.ContainsUserWeapon(id)) {
        // Inventory boxes are separate from store boxes, so an equipped weapon can have two to
        // refresh.
        for (const Box& box : _weaponStoreDataAccess.GetAllInventoryWeaponBoxes()) {
            if (!box || box->WeaponID != id) continue;
            _debugService.Log("WeaponStoreUseCase UpgradeWeapon weaponBoxInventory: " +
                              std::to_string(box->InstanceID) + " " + id);
            _weaponStoreDataAccess.UpdateWeaponBoxData(box, *weapon);
            break;
        }
    }
    co_return true;
}

platform::async::Task<> WeaponStoreUseCase::EquipWeapon(std::pair<int, std::string> slotAndWeapon) {
    const int slot = slotAndWeapon.first;
    const std::string weaponId = slotAndWeapon.second;
    const std::vector<Box> inventory = _weaponStoreDataAccess.GetAllInventoryWeaponBoxes();
    if (slot < 0 || slot >= static_cast<int>(inventory.size()) || !inventory[slot]) co_return;
    const Box& box = inventory[slot];
    _debugService.Log("currentStoreBox: " + box->WeaponID + " " + std::to_string(box->InstanceID));
    const std::shared_ptr<Entities::UserWeapon> weapon = FirstOwned(weaponId);
    if (!weapon) co_return;
    const std::vector<std::string> equipped = _inventoryDataAccess.GetEquippedUserWeapons();
    // The stored list can be shorter than the inventory row; such a slot has no earlier weapon
    // whose store box must be shown again.
    if (slot >= static_cast<int>(equipped.size())) {
        _weaponStoreDataAccess.UpdateWeaponBox(box, *weapon);
        _inventoryDataAccess.SetUserWeaponsInventorySlot({slot, weaponId});
        co_await DeactivateEquipedWeapons();
        co_return;
    }
    // The replaced weapon's box is shown first, and the hide pass comes last, once the new slot is
    // stored. Equipping the weapon already in the slot thus shows its box and then hides it again.
    if (const Box replaced = FirstStoreBox(equipped[slot]))
        _eventDispatcherService.Dispatch(VisibleWeaponBox(replaced->InstanceID, true));
    _weaponStoreDataAccess.UpdateWeaponBox(box, *weapon);
    _inventoryDataAccess.SetUserWeaponsInventorySlot({slot, weaponId});
    co_await DeactivateEquipedWeapons();
}

platform::async::Task<> WeaponStoreUseCase::EquipWeaponUnlimited(std::pair<int, std::string> slotAndWeapon) {
    // A call made while another is waiting returns at once and changes nothing, so two equips
    // can't interleave their slot writes.
    if (_isEquipingInProcess) co_return;
    _isEquipingInProcess = true;
    std::exception_ptr failure;
    try {
        co_await EquipWeaponUnlimitedSteps(slotAndWeapon.first, slotAndWeapon.second);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared after success and failure alike, before the rethrow; if it stayed set, every later
    // call would be dropped.
    _isEquipingInProcess = false;
    if (failure) std::rethrow_exception(failure);
}

platform::async::Task<> WeaponStoreUseCase::EquipWeaponUnlimitedSteps(int slot, std::string weaponId) {
    if (!_weaponDataAccess.UserWeaponContains(weaponId)) co_return;
    const std::vector<std::string> equipped = _inventoryDataAccess.GetEquippedUserWeapons();
    const std::vector<Box> inventory = _weaponStoreDataAccess.GetAllInventoryWeaponBoxes();
    if (slot < 0 || slot >= static_cast<int>(inventory.size()) || !inventory[slot]) co_return;
    const Box& target = inventory[slot];
    _debugService.Log("currentStoreBox: " + target->WeaponID + " " + std::to_string(target->InstanceID));
    // The weapon leaving the target loses its equipped mark now, while the box still carries its
    // id. A digits-only id is an empty slot with nothing to unmark.
    if (!Helpers::IsDigitsOnly(target->WeaponID)) ChangeEquipState(target->WeaponID, false);
    const std::shared_ptr<Entities::UserWeapon> weapon = FirstOwned(weaponId);
    if (!weapon) co_return;
    // Equipping a weapon that already has a slot is a move: from slot 2 to slot 4, slot 2 gets the
    // id "2" and an empty box, and slot 4 gets the weapon. What was in slot 4 is unequipped, not
    // moved to slot 2.
    if (std::find(equipped.begin(), equipped.end(), weaponId) != equipped.end()) {
        const int oldSlot = _inventoryDataAccess.GetSlotFromWeaponId(weaponId);
        const Entities::UserWeapon placeholder = Entities::UserWeapon::EmptySlot(oldSlot);
        Box holder;
        for (const Box& box : inventory)
            if (box && box->WeaponID == weaponId) {
                holder = box;
                break;
            }
        if (holder) {
            _debugService.Log(Helpers::Green("equippedWeaponBox: " + holder->WeaponID + " " +
                                             std::to_string(holder->InstanceID)));
        }
        // The old slot is emptied before the new one is filled. When both are the same slot, the
        // later writes win and the weapon stays; the reverse order would leave it empty.
        _inventoryDataAccess.SetUserWeaponsInventorySlot({oldSlot, std::to_string(oldSlot)});
        if (holder) _weaponStoreDataAccess.UpdateWeaponBox(holder, placeholder);
    }
    _weaponStoreDataAccess.UpdateWeaponBox(target, *weapon);
    _inventoryDataAccess.SetUserWeaponsInventorySlot({slot, weaponId});
    ChangeEquipState(weaponId, true);
    // Being equipped is one of the sort keys, so the grid is sorted again after the slots are
    // written.
    co_await SortBy();
}

}  // namespace Corvel::Domain::UseCases::WeaponStore

/*
 * Builds weapon boxes asynchronously and keeps their records in step with the weapons they show.
 * Both Add methods wait for the instantiator, hand the new box object to the store presenter, then
 * file a record carrying the box's instance id. The update methods later use that id to reach the
 * box's presenter, and return without effect on a null record. Store records go into a growing
 * list, inventory records into one of six fixed slots that start out null.
 */
#include "App/DataAccess/WeaponStoreService.h"

#include <stdexcept>

#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

WeaponStoreService::WeaponStoreService(Services::Instantiator::IWeaponBoxInstantiator& boxInstantiator,
                                       Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
                                       Domain::DataAccess::IWeaponStorePresenter& weaponStorePresenter,
                                       Domain::DataAccess::IIconDataAccess& iconDataAccess,
                                       Services::Instantiator::WeaponBoxPresenters& weaponBoxPresenters)
    : _boxInstantiator(boxInstantiator),
      _weaponDataAccess(weaponDataAccess),
      _weaponStorePresenter(weaponStorePresenter),
      _iconDataAccess(iconDataAccess),
      _weaponBoxPresenters(weaponBoxPresenters) {}

// The weapon is taken by value, so the coroutine holds its own copy while it waits for the box.
platform::async::Task<WeaponStoreService::Box> WeaponStoreService::AddWeapon(Entities::WeaponItem weapon) {
    const bool owned = _weaponDataAccess.UserWeaponContains(weapon.Id);
    // The user's weapon is fetched only after the ownership check; a weapon the user does not own
    // is shown at level 1.
    const int level = owned ? _weaponDataAccess.GetUserWeapon(weapon.Id)->GetLevel() : 1;
    const auto rarity = static_cast<Shared::ShardRarity>(weapon.Attributes.rarity);
    const auto ammo = static_cast<Shared::AmmoType>(weapon.Attributes.category);
    InterfacesAdapters::WeaponStore::IWeaponBox* box = co_await _boxInstantiator.Instantiate(
        Shared::WeaponBoxConfigurator(weapon.Id, rarity, ammo, !owned, level, 0));
    _weaponStorePresenter.SetOnColumn(box->BoxObject(), weapon.Attributes.category);
    // Ownership is asked again after the wait, so the record holds the current answer while the
    // box was configured with the earlier one. The last argument is true only for a display value
    // of exactly 1: 0 and 2 both give false.
    auto record = std::make_shared<Entities::StoreWeaponBox>(
        box->BoxInstanceID(), weapon.Id, rarity, ammo, !_weaponDataAccess.UserWeaponContains(weapon.Id),
        weapon.Attributes.pricew, weapon.Attributes.display == 1);
    // Filed only once the box exists, so overlapping calls are listed in the order they finish,
    // not the order they started.
    _storeWeaponBoxes.push_back(record);
    co_return record;
}

platform::async::Task<WeaponStoreService::Box> WeaponStoreService::AddInventoryWeapon(
    std::shared_ptr<Entities::UserWeapon> weapon, int slot) {
    // Valid slots are 0 to 5; -1 and 6 both throw. The test comes before the instantiation, so a
    // bad slot creates no box, and the unchecked index further down relies on it.
    if (slot < 0 || slot >= static_cast<int>(_storeWeaponBoxesInventory.size()))
        throw std::out_of_range("inventory slot " + std::to_string(slot) + " does not exist");
    const auto rarity = static_cast<Shared::ShardRarity>(weapon->GetRarity());
    const auto ammo = static_cast<Shared::AmmoType>(weapon->GetAmmoType());
    InterfacesAdapters::WeaponStore::IWeaponBox* box = co_await _boxInstantiator.Instantiate(
        Shared::WeaponBoxConfigurator(weapon->WeaponId(), rarity, ammo, false, weapon->GetLevel(), 1));
    _weaponStorePresenter.SetOnInventory(box->BoxObject());
    auto record = std::make_shared<Entities::StoreWeaponBox>(box->BoxInstanceID(), weapon->WeaponId(), rarity,
                                                             ammo, false, weapon->GetPrice(), false);
    // Replaces whatever record the slot held; anyone still sharing the former record keeps it
    // alive.
    _storeWeaponBoxesInventory[static_cast<std::size_t>(slot)] = record;
    co_return record;
}

int WeaponStoreService::GetWeaponStoreInventorSlotIndexByWeaponID(const std::string& weaponId) const {
    for (std::size_t i = 0; i < _storeWeaponBoxesInventory.size(); ++i)
        if (_storeWeaponBoxesInventory[i] && _storeWeaponBoxesInventory[i]->WeaponID == weaponId)
            return static_cast<int>(i);
    return -1;
}

// Gathers what a box's presenter displays. An id made only of digits, such as "12", gets the
// "emptySlot" icon; one such as "rifle" is looked up under its own name.
Shared::WeaponMasterData WeaponStoreService::MasterData(const Entities::UserWeapon& weapon) const {
    const std::string& id = weapon.WeaponId();
    return Shared::WeaponMasterData(
        id, weapon.GetLevel(), _iconDataAccess.GetIcon(Shared::Helpers::IsDigitsOnly(id) ? "emptySlot" : id),
        static_cast<Shared::ShardRarity>(weapon.GetRarity()), false);
}

void WeaponStoreService::UpdateWeaponBox(const Box& storeWeaponBox, const Entities::UserWeapon& weapon) {
    if (!storeWeaponBox) return;
    auto& presenter = _weaponBoxPresenters.Get(storeWeaponBox->InstanceID);
    // The slot is searched by the id the record still carries, so this must come before
    // UpdateWeaponID. With "a" in slot 2 changing to "b", a later search for "a" would find
    // nothing. A record whose id is in no slot is left unchanged.
    const int index = GetWeaponStoreInventorSlotIndexByWeaponID(storeWeaponBox->WeaponID);
    if (index < 0) return;
    storeWeaponBox->UpdateWeaponID(weapon.WeaponId());
    _storeWeaponBoxesInventory[static_cast<std::size_t>(index)] = storeWeaponBox;
    presenter->UpdateWeapon(MasterData(weapon));
}

// Changes only what the presenter shows; the record itself does not store the equipped state.
void WeaponStoreService::SetEquippedState(const Box& storeWeaponBox, bool equipped) {
    if (!storeWeaponBox) return;
    _weaponBoxPresenters.Get(storeWeaponBox->InstanceID)->SetEquipped(equipped);
}

// Unlike UpdateWeaponBox, this needs no inventory slot, so it also serves boxes in the store list.
// It can unlock a record when the user owns the new weapon, but does not lock one again when the
// user doesn't.
void WeaponStoreService::UpdateWeaponBoxData(const Box& storeWeaponBox, const Entities::UserWeapon& weapon) {
    if (!storeWeaponBox) return;
    auto& presenter = _weaponBoxPresenters.Get(storeWeaponBox->InstanceID);
    storeWeaponBox->UpdateWeaponID(weapon.WeaponId());
    if (_weaponDataAccess.UserWeaponContains(weapon.WeaponId())) storeWeaponBox->Unlock();
    presenter->UpdateWeapon(MasterData(weapon));
}

}  // namespace Corvel::App::DataAccess

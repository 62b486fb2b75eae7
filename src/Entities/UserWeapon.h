#pragma once

// A weapon for play and display: its catalogue weapon, the backend inventory instance id, the
// persisted state and the multipliers of its bought modifiers.

#include <map>
#include <string>
#include <utility>

#include "Entities/IInventoryItem.h"
#include "Entities/WeaponItem.h"
#include "Entities/WeaponProcessor/WeaponModifierHolder.h"
#include "Entities/WeaponState.h"
#include "Shared/WeaponModifier/WeaponModifier.h"
#include "SystemUtilities/ParserHelper.h"

namespace Corvel::Entities {

// Owned weapons are shared by reference (std::shared_ptr): the weapon repository keeps them in one
// list and hands out those very objects, so a change made through any holder (the store raising the
// level) is what the repository's UpdateWeapon stores.
class UserWeapon : public IInventoryItem {
public:
    // The backend inventory instance id; for an empty-slot placeholder "fakeInstance" followed by the
    // slot number.
    std::string InstanceId;

    // Sets the three multipliers to 1; whoever builds the object sets them afterwards
    // (SetModifierHolder).
    UserWeapon(WeaponItem w, std::string instanceId, Entities::WeaponState weaponState,
               Shared::WeaponModifier modifier)
        : InstanceId(std::move(instanceId)),
          _weapon(std::move(w)),
          _modifier(std::move(modifier)),
          _weaponState(std::move(weaponState)) {}

    // The slot placeholder the store shows for an empty inventory slot: a weapon named by the slot
    // number (digits only) with stats 1, rarity, category and prices 1, display 1, level 1 and the
    // instance id "fakeInstance" followed by the number. Its rarity 1 makes its stats follow the
    // Rare rule.
    static UserWeapon EmptySlot(int slot);

    const std::string& WeaponId() const { return _weapon.Id; }
    const WeaponItem& GetWeapon() const { return _weapon; }

    Entities::WeaponState& WeaponState() { return _weaponState; }
    const Entities::WeaponState& WeaponState() const { return _weaponState; }
    void SetWeaponState(Entities::WeaponState state) { _weaponState = std::move(state); }

    // Catalogue values.
    int GetPrice() const { return _weapon.Attributes.pricew; }
    int GetDisplay() const { return _weapon.Attributes.display; }
    int GetPriceM1() const { return _weapon.Attributes.pricem1; }
    int GetPriceM2() const { return _weapon.Attributes.pricem2; }
    int GetPriceM3() const { return _weapon.Attributes.pricem3; }
    int GetRarity() const { return _weapon.Attributes.rarity; }
    int GetAmmoType() const { return _weapon.Attributes.category; }

    int GetLevel() const { return _weaponState.level; }
    // One level up, in place; no limit. Stored only when the owner updates the weapon.
    void Upgrade() { ++_weaponState.level; }
    // Replaces the whole state.
    void SetLevel(Entities::WeaponState newState) { _weaponState = std::move(newState); }

    // Stats at the current level by the rules of the weapon's rarity; damage, range and fire rate
    // times the modifier multipliers, accuracy and reload without them.
    float GetDamage() const;
    float GetRange() const;
    float GetRateOfFire() const;
    float GetAccuracy() const;
    float GetReloadSpeed() const;
    // The same at the top level, 13.
    float GetMaxDamage() const;
    float GetMaxRange() const;
    float GetMaxRateOfFire() const;
    float GetMaxAccuracy() const;
    float GetMaxReloadSpeed() const;
    // The same at the next level, at most 13.
    float GetNextDamage() const;
    float GetNextAccuracy() const;
    float GetNextRange() const;
    float GetNextReloadSpeed() const;
    float GetNextRateOfFire() const;

    // The cube and shard cost of the next upgrade: entry min(level, 12) of the rarity's tables.
    float GetCostCube() const;
    float GetCostShard() const;

    const Shared::WeaponModifier& GetModifier() const { return _modifier; }
    // The weapon's list and its stored state's list become the same list.
    void SetModifier(Shared::WeaponModifier modifier) {
        _weaponState.modifierID = modifier;
        _modifier = std::move(modifier);
    }

    void SetModifierHolder(float damage, float fireRate, float range) {
        _modifierHolder = {damage, fireRate, range};
    }
    void SetModifierHolder(WeaponProcessor::WeaponModifierHolder modifierHolder) {
        _modifierHolder = modifierHolder;
    }
    const WeaponProcessor::WeaponModifierHolder& GetModifierHolder() const { return _modifierHolder; }

    // {"level": "<level>", "modifierID": "<the modifier list's engine JSON>"}
    std::map<std::string, std::string> GetCustomData() const override {
        return SystemUtilities::ParserHelper::ParseFieldsToDictionary(_weaponState);
    }
    std::string GetItemInstanceID() const override { return InstanceId; }

private:
    Shared::ItemAttributes StatsAt(int level) const;
    // The level the rules are asked with: a stored level below 0 is read as 1 (and reported).
    int RuleLevel() const;

    WeaponItem _weapon;
    Shared::WeaponModifier _modifier;
    WeaponProcessor::WeaponModifierHolder _modifierHolder;
    Entities::WeaponState _weaponState;
};

}  // namespace Corvel::Entities

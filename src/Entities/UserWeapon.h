#pragma once

// A weapon for play and display: its catalogue weapon, the backend inventory instance id (for an
// empty-slot placeholder "fakeInstance" followed by the slot number), the persisted state and the
// multipliers of its bought modifiers.
//
// Owned weapons are shared by reference (std::shared_ptr): the weapon repository keeps them in one
// list and hands out those very objects, so a change made through any holder (the store raising the
// level) is what the repository's UpdateWeapon stores. The constructor sets the three multipliers
// to 1; whoever builds the object sets them afterwards (SetModifierHolder).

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

class UserWeapon : public IInventoryItem {
public:
    std::string InstanceId;

    UserWeapon(WeaponItem w, std::string instanceId, Entities::WeaponState weaponState,
               Shared::WeaponModifier modifier)
        : InstanceId(std::move(instanceId)),
          _weapon(std::move(w)),
          _modifier(std::move(modifier)),
          _weaponState(std::move(weaponState)) {}

    const std::string& WeaponId() const { return _weapon.Id; }
    const WeaponItem& GetWeapon() const { return _weapon; }
    const Shared::WeaponModifier& GetModifier() const { return _modifier; }

    Entities::WeaponState& WeaponState() { return _weaponState; }
    const Entities::WeaponState& WeaponState() const { return _weaponState; }
    void SetWeaponState(Entities::WeaponState state) { _weaponState = std::move(state); }

    void SetModifierHolder(float damage, float fireRate, float range) {
        _modifierHolder = {damage, fireRate, range};
    }
    const WeaponProcessor::WeaponModifierHolder& GetModifierHolder() const { return _modifierHolder; }

    // {"level": "<level>", "modifierID": "<the modifier list's engine JSON>"}
    std::map<std::string, std::string> GetCustomData() const override {
        return SystemUtilities::ParserHelper::ParseFieldsToDictionary(_weaponState);
    }
    std::string GetItemInstanceID() const override { return InstanceId; }

private:
    WeaponItem _weapon;
    Shared::WeaponModifier _modifier;
    WeaponProcessor::WeaponModifierHolder _modifierHolder;
    Entities::WeaponState _weaponState;
};

}  // namespace Corvel::Entities

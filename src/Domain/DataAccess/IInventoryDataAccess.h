#pragma once

// The six equipped-weapon slots and the working ammunition of each ammunition type. Slots are read
// from and written to the local settings; ammunition is a working copy of the stored counts that
// play changes freely and that SaveAmmo writes back (raised to the default counts). Only Gun, Rifle,
// Sniper and Special have a count. An id made only of digits marks an empty slot. Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Shared/AmmoType.h"

namespace Corvel::Domain::DataAccess {

class IInventoryDataAccess {
public:
    virtual ~IInventoryDataAccess() = default;

    virtual void InitAmmo() = 0;
    virtual void InitWeapons() = 0;
    // The working count; 0 for a type without a count (Melee).
    virtual int GetAmmo(Shared::AmmoType ammoType) const = 0;
    // Adds |amount| and answers the new count; a type without a count is ignored (logged) and answers 0.
    virtual int AddAmmo(Shared::AmmoType ammoType, int amount) = 0;
    // Subtracts |amount| without a lower bound and answers the new count; a type without a count is
    // ignored (logged) and answers 0.
    virtual int SubtractAmmo(Shared::AmmoType ammoType, int amount) = 0;
    // A copy of the slot list (index = slot).
    virtual std::vector<std::string> GetEquippedUserWeapons() const = 0;
    virtual void SetUserWeaponNewInventorySlot(const std::string& id) = 0;
    virtual void SetUserWeaponsInventorySlot(const std::pair<int, std::string>& slot) = 0;
    virtual bool ContainsUserWeapon(std::string_view id) const = 0;
    virtual int GetSlotFromWeaponId(std::string_view id) const = 0;
    virtual void SaveAmmo() = 0;
    virtual void ResetAmmo() = 0;
};

}  // namespace Corvel::Domain::DataAccess

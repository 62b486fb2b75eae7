#pragma once

// The weapon store's boxes: one record per store-grid box (in creation order) and one per
// inventory slot (0 to 5). Records are shared objects: the lists hand out the service's own
// records, so an id changed through one holder is seen by all. Creating a box and changing one
// happen on the main thread; the lists are only read.

#include <memory>
#include <vector>

#include "Entities/StoreWeaponBox.h"
#include "Entities/UserWeapon.h"
#include "Entities/WeaponItem.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IWeaponStoreDataAccess {
public:
    using Box = std::shared_ptr<Entities::StoreWeaponBox>;

    virtual ~IWeaponStoreDataAccess() = default;

    // Creates the store-grid box of a catalogue weapon and appends its record.
    virtual platform::async::Task<Box> AddWeapon(Entities::WeaponItem weapon) = 0;
    // Creates the inventory box of slot 0 to 5 (another slot raises std::out_of_range).
    virtual platform::async::Task<Box> AddInventoryWeapon(std::shared_ptr<Entities::UserWeapon> weapon,
                                                          int slot) = 0;
    // The store-grid records, in creation order.
    virtual const std::vector<Box>& GetAllWeaponBoxes() const = 0;
    // A new list of the six inventory records in slot order; a slot not yet made is null.
    virtual std::vector<Box> GetAllInventoryWeaponBoxes() const = 0;
    // Puts the weapon into that inventory box (record and view); a box whose weapon no slot holds
    // is left as it is.
    virtual void UpdateWeaponBox(const Box& storeWeaponBox, const Entities::UserWeapon& weapon) = 0;
    virtual void SetEquippedState(const Box& storeWeaponBox, bool equipped) = 0;
    // Refreshes any box from the weapon; the record is unlocked when the player owns the weapon.
    virtual void UpdateWeaponBoxData(const Box& storeWeaponBox, const Entities::UserWeapon& weapon) = 0;
};

}  // namespace Corvel::Domain::DataAccess

#pragma once

// The weapon catalogue (cached on the device in a data file) and the player's owned weapons.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Domain/DataAccess/WeaponToAdd.h"
#include "Entities/UserWeapon.h"
#include "Entities/WeaponItem.h"
#include "Entities/WeaponProcessor/WeaponModifierHolder.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

// Bound under InjectionReferences::Weapon (22); usable once its preload has run. Owned weapons are
// shared objects: GetAllUserWeapons, GetUserWeapon and AddWeaponsToUser hand out the repository's
// own UserWeapon objects, so a change made through one holder is seen by all. Ids are compared
// exactly (case-sensitive). Main thread only.
class IWeaponDataAccess {
public:
    using UserWeaponList = std::vector<std::shared_ptr<Entities::UserWeapon>>;

    virtual ~IWeaponDataAccess() = default;

    // Every catalogue weapon, in catalogue order.
    virtual const std::vector<Entities::WeaponItem>& GetAllWeapons() const = 0;
    // The store's fixed weapon list (GameDefault::StoreWeapons).
    virtual const std::vector<std::string>& GetStoreWeaponsId() const = 0;
    virtual bool UserWeaponContains(std::string_view weaponId) const = 0;
    // Grants every request in one backend call on the catalogue "GUNS"; completes with the whole
    // owned list, the granted weapons at its end. A backend failure faults the task.
    virtual platform::async::Task<UserWeaponList> AddWeaponsToUser(std::vector<WeaponToAdd> weapons) = 0;
    virtual platform::async::Task<> RemoveWeaponsToUser(UserWeaponList weapons) = 0;
    virtual std::vector<std::string> GetInitialWeaponsId() const = 0;
    virtual const UserWeaponList& GetAllUserWeapons() const = 0;
    // The owned weapon with that id; one the player does not own raises KeyNotFoundException.
    virtual std::shared_ptr<Entities::UserWeapon> GetUserWeapon(std::string_view id) = 0;
    // A new, unowned level-1 weapon for display: the catalogue weapon, or a placeholder named by the
    // id when the catalogue has none. Never fails.
    virtual std::shared_ptr<Entities::UserWeapon> GetWeapon(std::string_view id) = 0;
    // Stores the state of the owned object with the same weapon id on the backend; true when the
    // backend stored it.
    virtual platform::async::Task<bool> UpdateWeapon(const Entities::UserWeapon& userWeapon) = 0;
    // The modifier ids (the names of the modifier assets), in library order.
    virtual std::vector<std::string> GetModifiersId() const = 0;
    virtual Entities::WeaponProcessor::WeaponModifierHolder GetWeaponModifier(std::string_view id) const = 0;

    // The grant and the update carrying a request id, applied at most once by the backend: a repeat
    // of an id answers as the first time, and a weapon granted then is not added to the owned list
    // twice. When no answer came the task faults with BackendNoAnswer. Stand-ins that keep no
    // backend may keep these defaults, which send no id.
    // NOLINTBEGIN(performance-unnecessary-value-param): the overrides take the id by value and keep it
    virtual platform::async::Task<UserWeaponList> AddWeaponsToUserOnce(std::vector<WeaponToAdd> weapons,
                                                                       std::string requestId) {
        (void)requestId;
        return AddWeaponsToUser(std::move(weapons));
    }
    virtual platform::async::Task<bool> UpdateWeaponOnce(const Entities::UserWeapon& userWeapon,
                                                         std::string requestId) {
        (void)requestId;
        return UpdateWeapon(userWeapon);
    }
    // NOLINTEND(performance-unnecessary-value-param)
};

}  // namespace Corvel::Domain::DataAccess

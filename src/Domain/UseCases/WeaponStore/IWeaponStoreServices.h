#pragma once

// The weapon store's use-case port, called by the store's screens. Main thread only.

#include <string>
#include <utility>

#include "Shared/CurrencyName.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class IWeaponStoreServices {
public:
    virtual ~IWeaponStoreServices() = default;

    // Equips into the slot numbered like the weapon's category (the pop-up's equip).
    virtual platform::async::Task<> EquipWeapon(std::pair<int, std::string> slotAndWeapon) = 0;
    // Publishes the pop-up data of the weapon (SendProcessedDataWeaponPopUp).
    virtual void SetWeaponPopUpData(const std::string& weaponID) = 0;
    virtual void AddWeaponToStore(const std::string& weaponItem) = 0;
    // True when the level was raised and stored; the player never pays for an upgrade that failed.
    virtual platform::async::Task<bool> UpgradeWeapon(std::string id) = 0;
    // True when the weapon was paid and granted; a price taken for a failed grant is given back.
    virtual platform::async::Task<bool> BuyWeapon(std::string id, Shared::CurrencyName currencyType) = 0;
    // Equips into any slot (the grid's slots); a second call while one runs is dropped.
    virtual platform::async::Task<> EquipWeaponUnlimited(std::pair<int, std::string> slotAndWeapon) = 0;
};

}  // namespace Corvel::Domain::UseCases::WeaponStore

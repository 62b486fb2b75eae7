#pragma once

// One weapon box of the store grid or of the six-slot inventory strip. InstanceID is the engine
// instance id of the box's view object, the key of the box's presenter in the box registries.
// Constructor order: (instanceID, weaponID, shardRarity, ammoType, locked, price, isIAP).

#include <string>
#include <utility>

#include "Shared/AmmoType.h"
#include "Shared/ShardRarity.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities {

class StoreWeaponBox {
public:
    int InstanceID = 0;
    bool Locked = false;
    Shared::ShardRarity ShardRarity{};
    std::string WeaponID;
    int Price = 0;
    bool IsIAP = false;  // sold for real money

    StoreWeaponBox() = default;
    StoreWeaponBox(int instanceID, std::string weaponID, Shared::ShardRarity shardRarity,
                   Shared::AmmoType ammoType, bool locked, int price, bool isIAP)
        : InstanceID(instanceID),
          Locked(locked),
          ShardRarity(shardRarity),
          WeaponID(std::move(weaponID)),
          Price(price),
          IsIAP(isIAP),
          _ammoType(ammoType) {}

    void UpdateWeaponID(std::string weaponID) { WeaponID = std::move(weaponID); }
    void Unlock() { Locked = false; }

private:
    [[maybe_unused]] Shared::AmmoType _ammoType{};  // set by the constructor; no operation reads it
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::StoreWeaponBox>() {
    return platform::json::Record(
               "StoreWeaponBox",
               platform::json::ReadOnlyProperty("InstanceID", &Corvel::Entities::StoreWeaponBox::InstanceID),
               platform::json::Property("Locked", &Corvel::Entities::StoreWeaponBox::Locked),
               platform::json::ReadOnlyProperty("ShardRarity",
                                                &Corvel::Entities::StoreWeaponBox::ShardRarity),
               platform::json::Property("WeaponID", &Corvel::Entities::StoreWeaponBox::WeaponID),
               platform::json::Property("Price", &Corvel::Entities::StoreWeaponBox::Price),
               platform::json::Field("IsIAP", &Corvel::Entities::StoreWeaponBox::IsIAP))
        .BuiltByConstructor();
}

#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Shared/AmmoType.h"
#include "Shared/RecordHash.h"
#include "Shared/ShardRarity.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// How to build one weapon box.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "WeaponBoxConfigurator { member = value, ... }"; a copy shares its lists.
class WeaponBoxConfigurator {
public:
    WeaponBoxConfigurator() = default;
    WeaponBoxConfigurator(std::string weaponID, ShardRarity rarity, AmmoType ammo, bool locked, int level,
                          int slotType)
        : WeaponID(std::move(weaponID)),
          Rarity(rarity),
          Ammo(ammo),
          Locked(locked),
          Level(level),
          slotType(slotType) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    std::string WeaponID;  // the weapon id; digits only mark an empty inventory slot
    ShardRarity Rarity{};  // the rarity
    AmmoType Ammo{};       // the ammunition class
    bool Locked = false;   // the player does not own the weapon
    int Level = 0;         // the upgrade level
    int slotType = 0;      // 0 builds a store-grid box, any other value an inventory-strip slot
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::WeaponBoxConfigurator>() {
    return platform::json::Record(
               "WeaponBoxConfigurator",
               platform::json::ReadOnlyProperty("WeaponID", &Corvel::Shared::WeaponBoxConfigurator::WeaponID),
               platform::json::ReadOnlyProperty("Rarity", &Corvel::Shared::WeaponBoxConfigurator::Rarity),
               platform::json::ReadOnlyProperty("Ammo", &Corvel::Shared::WeaponBoxConfigurator::Ammo),
               platform::json::ReadOnlyProperty("Locked", &Corvel::Shared::WeaponBoxConfigurator::Locked),
               platform::json::ReadOnlyProperty("Level", &Corvel::Shared::WeaponBoxConfigurator::Level),
               platform::json::ReadOnlyProperty("slotType", &Corvel::Shared::WeaponBoxConfigurator::slotType))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const WeaponBoxConfigurator& a, const WeaponBoxConfigurator& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string WeaponBoxConfigurator::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t WeaponBoxConfigurator::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared

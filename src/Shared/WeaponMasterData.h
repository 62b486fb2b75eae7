#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "Shared/IconImage.h"
#include "Shared/RecordHash.h"
#include "Shared/ShardRarity.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// What a weapon box shows after a change, and the optional weapon of a finished level.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "WeaponMasterData { member = value, ... }"; a copy shares its lists.
class WeaponMasterData {
public:
    WeaponMasterData() = default;
    WeaponMasterData(std::string weaponID, int level, std::shared_ptr<const IconImage> sprite,
                     ShardRarity rarity, bool isLocked)
        : WeaponID(std::move(weaponID)),
          Level(level),
          Sprite(std::move(sprite)),
          Rarity(rarity),
          IsLocked(isLocked) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    std::string WeaponID;                     // the weapon id
    int Level = 0;                            // the upgrade level
    std::shared_ptr<const IconImage> Sprite;  // the weapon's icon, or the icon "emptySlot" for an empty slot
    ShardRarity Rarity{};                     // the rarity
    bool IsLocked = false;                    // every box refresh passes false
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::WeaponMasterData>() {
    return platform::json::Record(
               "WeaponMasterData",
               platform::json::ReadOnlyProperty("WeaponID", &Corvel::Shared::WeaponMasterData::WeaponID),
               platform::json::ReadOnlyProperty("Level", &Corvel::Shared::WeaponMasterData::Level),
               platform::json::ReadOnlyProperty("Sprite", &Corvel::Shared::WeaponMasterData::Sprite),
               platform::json::ReadOnlyProperty("Rarity", &Corvel::Shared::WeaponMasterData::Rarity),
               platform::json::ReadOnlyProperty("IsLocked", &Corvel::Shared::WeaponMasterData::IsLocked))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const WeaponMasterData& a, const WeaponMasterData& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string WeaponMasterData::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t WeaponMasterData::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared

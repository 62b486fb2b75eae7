#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "Shared/LevelManagerXPData.h"
#include "Shared/LevelRewardData.h"
#include "Shared/RecordHash.h"
#include "Shared/RecordList.h"
#include "Shared/WeaponMasterData.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// What the reward screen is given for a finished level.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "LevelCompletedData { member = value, ... }"; a copy shares its lists.
class LevelCompletedData {
public:
    LevelCompletedData() = default;
    LevelCompletedData(std::string levelName, std::string world, RecordList<LevelRewardData> rewards,
                       std::optional<WeaponMasterData> weapon, LevelManagerXPData levelManagerXPData)
        : levelName(std::move(levelName)),
          world(std::move(world)),
          rewards(std::move(rewards)),
          weapon(std::move(weapon)),
          levelManagerXPData(levelManagerXPData) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    std::string levelName;                   // the current level's scene name
    std::string world;                       // "World" and the level's world index from 0
    RecordList<LevelRewardData> rewards;     // the payout; the reward screen pays the first entry
    std::optional<WeaponMasterData> weapon;  // a weapon reward; absent from the level hub
    LevelManagerXPData levelManagerXPData;   // the score breakdown
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::LevelCompletedData>() {
    return platform::json::Record(
               "LevelCompletedData",
               platform::json::ReadOnlyProperty("levelName", &Corvel::Shared::LevelCompletedData::levelName),
               platform::json::ReadOnlyProperty("world", &Corvel::Shared::LevelCompletedData::world),
               platform::json::ReadOnlyProperty("rewards", &Corvel::Shared::LevelCompletedData::rewards),
               platform::json::ReadOnlyProperty("weapon", &Corvel::Shared::LevelCompletedData::weapon),
               platform::json::ReadOnlyProperty("levelManagerXPData",
                                                &Corvel::Shared::LevelCompletedData::levelManagerXPData))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const LevelCompletedData& a, const LevelCompletedData& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string LevelCompletedData::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t LevelCompletedData::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared

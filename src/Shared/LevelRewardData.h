#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Shared/CurrencyName.h"
#include "Shared/RecordHash.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// One payout line of a finished level.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "LevelRewardData { member = value, ... }"; a copy shares its lists.
class LevelRewardData {
public:
    LevelRewardData() = default;
    LevelRewardData(CurrencyName reward, int amount) : reward(reward), amount(amount) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    CurrencyName reward{};  // the currency paid
    int amount = 0;         // how much
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::LevelRewardData>() {
    return platform::json::Record(
               "LevelRewardData",
               platform::json::ReadOnlyProperty("reward", &Corvel::Shared::LevelRewardData::reward),
               platform::json::ReadOnlyProperty("amount", &Corvel::Shared::LevelRewardData::amount))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const LevelRewardData& a, const LevelRewardData& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string LevelRewardData::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t LevelRewardData::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared

#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Shared/RecordHash.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// How to build one reward box.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "RewardBoxConfigurator { member = value, ... }"; a copy shares its lists.
class RewardBoxConfigurator {
public:
    RewardBoxConfigurator() = default;
    RewardBoxConfigurator(std::string itemID, int amount) : ItemID(std::move(itemID)), amount(amount) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    std::string ItemID;  // the reward's id, also the key of its icon
    int amount = 0;      // the number shown on the box
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::RewardBoxConfigurator>() {
    return platform::json::Record(
               "RewardBoxConfigurator",
               platform::json::ReadOnlyProperty("ItemID", &Corvel::Shared::RewardBoxConfigurator::ItemID),
               platform::json::ReadOnlyProperty("amount", &Corvel::Shared::RewardBoxConfigurator::amount))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const RewardBoxConfigurator& a, const RewardBoxConfigurator& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string RewardBoxConfigurator::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t RewardBoxConfigurator::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared

#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Weapon rarity; a catalogue weapon's `rarity` holds its number. Each rarity has its
// shard currency (CurrencyUtilities::GetCurrency).
enum class ShardRarity : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::ShardRarity>() {
    return platform::json::Enumeration<Corvel::Shared::ShardRarity>("Common", "Rare", "Epic", "Legendary");
}

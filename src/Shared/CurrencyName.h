#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Wallet currencies; one shard currency per rarity. `IAP` marks a price paid with real money.
// Travels as text by value name in reward lines.
enum class CurrencyName : std::int32_t {
    Cube = 0,
    Gem = 1,
    Energy = 2,
    EpicShard = 3,
    LegendaryShard = 4,
    RareShard = 5,
    CommonShard = 6,
    IAP = 7,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::CurrencyName>() {
    return platform::json::Enumeration<Corvel::Shared::CurrencyName>(
        "Cube", "Gem", "Energy", "EpicShard", "LegendaryShard", "RareShard", "CommonShard", "IAP");
}

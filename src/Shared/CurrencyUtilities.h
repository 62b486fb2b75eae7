#pragma once

// Two conversions of the weapon store: a rarity's shard currency, and an amount shortened for
// display ("1.5K", "2.5M").

#include <string>

#include "Shared/CurrencyName.h"
#include "Shared/ShardRarity.h"

namespace Corvel::Shared {

struct CurrencyUtilities {
    CurrencyUtilities() = delete;

    // Common -> CommonShard, Rare -> RareShard, Epic -> EpicShard, Legendary -> LegendaryShard.
    // A number outside 0..3 raises ArgumentOutOfRangeException naming the parameter "s".
    static CurrencyName GetCurrency(ShardRarity s);

    // value >= 1,000,000: value / 1,000,000 followed by "M"; value >= 1000: value / 1000 followed by
    // "K"; otherwise the value itself. The quotient is a float written in its shortest form that
    // reads back to the same float, with a point as the decimal separator and no fixed count of
    // decimals (1500 gives "1.5K", 999 gives "999").
    static std::string ConvertToMiniString(float value);

    // The shortest text of a float that reads back to the same value ("1.5", "999", "0.1").
    static std::string FormatFloat(float value);
};

}  // namespace Corvel::Shared

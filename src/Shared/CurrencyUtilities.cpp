/*
 * Maps a shard rarity to its wallet currency and turns float amounts into short text, with
 * ConvertToMiniString scaling the amount and FormatFloat writing the digits.
 */
#include "Shared/CurrencyUtilities.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "Shared/Exceptions.h"

namespace Corvel::Shared {

CurrencyName CurrencyUtilities::GetCurrency(ShardRarity s) {
    // Indexed by rarity number. The order differs from CurrencyName's own, so a cast could not
    // replace the table: rarity 0 gives CommonShard, which is 6.
    static constexpr std::array<CurrencyName, 4> table{CurrencyName::CommonShard, CurrencyName::RareShard,
                                                       CurrencyName::EpicShard, CurrencyName::LegendaryShard};
    // An enum can carry an unnamed number, so both bounds are checked before it becomes an
    // unsigned index.
    const auto index = static_cast<std::int32_t>(s);
    if (index < 0 || index >= static_cast<std::int32_t>(table.size())) {
        throw ArgumentOutOfRangeException("s", EnumToText(s));
    }
    return table[static_cast<std::size_t>(index)];
}

std::string CurrencyUtilities::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Fixed form stays below 1e15 and at or above 1e-5, zero aside, so 64 characters are enough.
    std::array<char, 64> buffer{};
    const float magnitude = std::fabs(value);
    // Plain digits for the magnitudes that amounts take; exponent form only for the extremes, where
    // plain digits would run to dozens of characters.
    const bool scientific = magnitude != 0.0f && (magnitude >= 1e15f || magnitude < 1e-5f);
    const auto format = scientific ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    std::string text(buffer.data(), result.ptr);
    if (scientific) {
        // "1.5e+20" -> "1.5E+20"
        for (char& c : text) {
            if (c == 'e') c = 'E';
        }
    }
    return text;
}

std::string CurrencyUtilities::ConvertToMiniString(float value) {
    // The larger unit is tested first, since 2500000 also passes the 1000 test; it gives "2.5M".
    if (value >= 1000000.0f) return FormatFloat(value / 1000000.0f) + "M";
    if (value >= 1000.0f) return FormatFloat(value / 1000.0f) + "K";
    return FormatFloat(value);
}

}  // namespace Corvel::Shared

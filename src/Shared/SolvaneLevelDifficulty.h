/*
 * Pairs the difficulty numbers 0 to 2 with their text names.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Difficulty a level is played at.
enum class SolvaneLevelDifficulty : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::SolvaneLevelDifficulty>() {
    // Listed in number order, since position alone ties a name to its value.
    return platform::json::Enumeration<Corvel::Shared::SolvaneLevelDifficulty>("Easy", "Normal", "Hard");
}

/*
 * Numbers the achievements and pairs each with a text name, which the helpers in EnumTraits.h use
 * to convert both ways.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Names the achievements; no operation takes it.
enum class AchievementsType : std::int32_t {
    TheHunter = 0,
    TheSpender = 1,
    Resurrection = 2,
    Survivalist = 3,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::AchievementsType>() {
    // Paired by position: "Resurrection" at index 2 names value 2.
    return platform::json::Enumeration<Corvel::Shared::AchievementsType>("TheHunter", "TheSpender",
                                                                         "Resurrection", "Survivalist");
}

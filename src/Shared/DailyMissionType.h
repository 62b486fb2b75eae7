/*
 * Numbers the daily missions and pairs each with a text name for the conversions in EnumTraits.h.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Names the daily missions; no operation takes it.
enum class DailyMissionType : std::int32_t {
    DailyRewards = 0,
    FinishLevels = 1,
    CollectShards = 2,
    OpenBoxes = 3,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::DailyMissionType>() {
    // Names follow enum order: "OpenBoxes" at index 3 parses to 3, as does the text "3".
    return platform::json::Enumeration<Corvel::Shared::DailyMissionType>("DailyRewards", "FinishLevels",
                                                                         "CollectShards", "OpenBoxes");
}

/*
 * Numbers the kinds of mission action and gives each its text name for JSON.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Kind of one mission action.
enum class MissionIDs : std::int32_t {
    Kill = 0,
    Collect = 1,
    Give = 2,
    Open = 3,
    Close = 4,
    ActivateMission = 5,
    ActivateObject = 6,
    DeactivateObject = 7,
    ChangeWeather = 8,
    ResetMission = 9,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::MissionIDs>() {
    // Names carry no numbers, so their order must follow the enum: "Open" stands fourth, matching
    // value 3.
    return platform::json::Enumeration<Corvel::Shared::MissionIDs>(
        "Kill", "Collect", "Give", "Open", "Close", "ActivateMission", "ActivateObject", "DeactivateObject",
        "ChangeWeather", "ResetMission");
}

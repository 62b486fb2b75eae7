/*
 * Numbers the four straight swipe directions, the four diagonals and the absence of one, with a
 * text name for each.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Direction of a recognised swipe.
enum class TouchDirection : std::int32_t {
    // Zero, so a value-initialised direction reads as no swipe.
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::TouchDirection>() {
    // Same order as the numbers: UpLeft stands sixth, for 5.
    return platform::json::Enumeration<Corvel::Shared::TouchDirection>(
        "None", "Up", "Down", "Left", "Right", "UpLeft", "UpRight", "DownLeft", "DownRight");
}

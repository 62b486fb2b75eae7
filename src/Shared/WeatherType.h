/*
 * Numbers the weather states from 0 to 7 and names them for the platform's JSON layer.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Weather and light state of a level.
enum class WeatherType : std::int32_t {
    Day = 0,
    Night = 1,
    Sunset = 2,
    Rain = 3,
    Snow = 4,
    Sandstorm = 5,
    Blizzard = 6,
    Random = 7,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::WeatherType>() {
    // A new state needs its name at the matching position: Rain is 3 and so stands fourth.
    return platform::json::Enumeration<Corvel::Shared::WeatherType>("Day", "Night", "Sunset", "Rain", "Snow",
                                                                    "Sandstorm", "Blizzard", "Random");
}

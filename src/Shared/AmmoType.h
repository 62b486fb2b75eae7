#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Ammunition class of a weapon; a catalogue weapon's `category` holds its number.
enum class AmmoType : std::int32_t {
    Gun = 0,
    Rifle = 1,
    Sniper = 2,
    Special = 3,
    Melee = 4,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::AmmoType>() {
    return platform::json::Enumeration<Corvel::Shared::AmmoType>("Gun", "Rifle", "Sniper", "Special",
                                                                 "Melee");
}

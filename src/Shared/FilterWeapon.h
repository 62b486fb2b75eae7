#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Weapon-store filter; value k (1 to 5) stands for the catalogue category k - 1.
enum class FilterWeapon : std::int32_t {
    All = 0,
    Pistol = 1,
    Rifle = 2,
    Sniper = 3,
    Special = 4,
    Melee = 5,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::FilterWeapon>() {
    return platform::json::Enumeration<Corvel::Shared::FilterWeapon>("All", "Pistol", "Rifle", "Sniper",
                                                                     "Special", "Melee");
}

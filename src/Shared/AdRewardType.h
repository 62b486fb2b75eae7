/*
 * Numbers the rewards and gives each the name that EnumToText writes and EnumTryParse reads.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// What a rewarded advertisement grants.
enum class AdRewardType : std::int32_t {
    Ammo = 0,
    SaveMe = 1,
    FreeCubes = 2,
    PowerUp = 3,
    UnlockLevel = 4,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::AdRewardType>() {
    // Order must follow the enum: swapping two names would make "SaveMe" parse as another reward.
    return platform::json::Enumeration<Corvel::Shared::AdRewardType>("Ammo", "SaveMe", "FreeCubes", "PowerUp",
                                                                     "UnlockLevel");
}

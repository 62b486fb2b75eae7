#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Declared for completeness of the shared vocabulary; no operation takes it.
enum class RewardType : std::int32_t {
    Cubes = 0,
    Gems = 1,
    Rifle = 2,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::RewardType>() {
    return platform::json::Enumeration<Corvel::Shared::RewardType>("Cubes", "Gems", "Rifle");
}

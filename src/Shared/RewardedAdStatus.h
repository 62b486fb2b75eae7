#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Outcome of a rewarded advertisement as reported to its caller.
enum class RewardedAdStatus : std::int32_t {
    Ok = 0,
    Cancel = 1,
    Error = 2,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::RewardedAdStatus>() {
    return platform::json::Enumeration<Corvel::Shared::RewardedAdStatus>("Ok", "Cancel", "Error");
}

/*
 * Numbers the advertisement kinds and lists their names for conversion to and from text.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Advertisement kind in analytics events.
enum class AnalyticAdType : std::int32_t {
    Banner = 0,
    Interstitial = 1,
    RewardedVideo = 2,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::AnalyticAdType>() {
    // A name's index is its value, so "RewardedVideo" at index 2 parses to 2.
    return platform::json::Enumeration<Corvel::Shared::AnalyticAdType>("Banner", "Interstitial",
                                                                       "RewardedVideo");
}

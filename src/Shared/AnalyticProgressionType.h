/*
 * Numbers the stages of a progression event and lists their names for text conversion.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Kind of an analytics progression event.
enum class AnalyticProgressionType : std::int32_t {
    Started = 0,
    Failed = 1,
    Completed = 2,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::AnalyticProgressionType>() {
    // Keep in enum order: EnumTryParse casts the matching index, so "Failed" at index 1 becomes
    // Failed.
    return platform::json::Enumeration<Corvel::Shared::AnalyticProgressionType>("Started", "Failed",
                                                                                "Completed");
}

#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// What a `Give` mission action hands to the player.
enum class GiveRewardIDs : std::int32_t {
    Cube = 0,
    Key = 1,
    Banana = 2,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::GiveRewardIDs>() {
    return platform::json::Enumeration<Corvel::Shared::GiveRewardIDs>("Cube", "Key", "Banana");
}

#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Window the menu opens after it is loaded again (GameDefault::ShouldOpenWindow).
enum class ForceLoad : std::int32_t {
    None = 0,
    WeaponStore = 1,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::ForceLoad>() {
    return platform::json::Enumeration<Corvel::Shared::ForceLoad>("None", "WeaponStore");
}

#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Enemy kinds for kill missions, spawns and the kill signal; `Any` matches every kind.
enum class EnemyIDs : std::int32_t {
    Any = 0,
    Melee = 1,
    Ranged = 2,
    Boss = 3,
    Pistol = 4,
    Shotgun = 5,
    AK47 = 6,
    Grenade = 7,
    SkullGang = 8,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::EnemyIDs>() {
    return platform::json::Enumeration<Corvel::Shared::EnemyIDs>("Any", "Melee", "Ranged", "Boss", "Pistol",
                                                                 "Shotgun", "AK47", "Grenade", "SkullGang");
}

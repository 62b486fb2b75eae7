/*
 * Numbers the object kinds from 0 to 12 without a gap and gives each one a text name for the
 * platform's JSON layer.
 */
#pragma once

#include <cstdint>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Kinds of level objects that mission actions address.
enum class ObjectIDs : std::int32_t {
    Generic = 0,
    Player = 1,
    Enemy = 2,
    PowerUp = 3,
    Health = 4,
    Weapon = 5,
    WeaponAmmo = 6,
    Collectible = 7,
    Throwable = 8,
    Obstacle = 9,
    Key = 10,
    Banana = 11,
    Door = 12,
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::ObjectIDs>() {
    // The names carry no numbers, so order is the link to the values: Banana stands twelfth and is
    // 11.
    return platform::json::Enumeration<Corvel::Shared::ObjectIDs>(
        "Generic", "Player", "Enemy", "PowerUp", "Health", "Weapon", "WeaponAmmo", "Collectible", "Throwable",
        "Obstacle", "Key", "Banana", "Door");
}

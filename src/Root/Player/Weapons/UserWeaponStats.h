#pragma once

// The five combat stats a player's weapon fires with: its catalogue stats at its level by the rules
// of its rarity, damage, range and rate of fire times its modifiers' multipliers.

#include "Entities/UserWeapon.h"
#include "Root/Player/Weapons/WeaponData.h"

namespace ZQ::Scripts::Root::Player {

WeaponStats ReadUserWeaponStats(const Corvel::Entities::UserWeapon& weapon);

}  // namespace ZQ::Scripts::Root::Player

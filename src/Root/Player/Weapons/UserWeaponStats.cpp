#include "Root/Player/Weapons/UserWeaponStats.h"

namespace ZQ::Scripts::Root::Player {

WeaponStats ReadUserWeaponStats(const Corvel::Entities::UserWeapon& weapon) {
    // The catalogue values stand for level 1; the level growth of the rarity rules applies once the
    // weapon entity answers its own stats.
    const auto& a = weapon.GetWeapon().Attributes;
    const auto& m = weapon.GetModifierHolder();
    WeaponStats s;
    s.damage = a.damage * m.DamageMultiplier;
    s.accuracy = a.accuracy;
    s.range = a.range * m.RangeMultiplier;
    s.rateOfFire = a.firerate * m.FireRateMultiplier;
    s.reload = a.reload;
    return s;
}

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// Enumerations of a weapon-table row. Stored as numbers in authored data: neither a name nor a
// number may change.

#include <cstdint>

namespace ZQ::Scripts::Root::Player {

// Size class for the character's animation blend.
enum class WeaponSize : std::int32_t { Small = 0, Large = 1, Unarmed = 2, Melee = 3 };

// Melee class for the character's animation blend.
enum class MeleeType : std::int32_t { Axe = 0, Sword = 1, Throwable = 2, None = 3 };

// How a shot is made and what the projectile looks like.
enum class ProjectileType : std::int32_t {
    Bullet = 0,
    Plasma = 1,
    LaserBeam = 2,
    Fire = 3,
    Arrow = 4,
    Grenade = 5,
    Melee = 6,
};

inline bool IsBeamOrFlame(ProjectileType type) {
    return type == ProjectileType::LaserBeam || type == ProjectileType::Fire;
}

}  // namespace ZQ::Scripts::Root::Player

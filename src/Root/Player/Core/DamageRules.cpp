/*
 * Pure damage arithmetic: damage dealt by bullets and blades and the level's scaling round up,
 * while projectile damage, blasts and reduced hits round down.
 */
#include "Root/Player/Core/DamageRules.h"

#include <cmath>

namespace ZQ::Scripts::Root::Player::DamageRules {

// Rounds once, at the end: 10 with factor 1.25 gives 37.5, so 38.
int HeadShot(int d, float m) {
    const float dd = static_cast<float>(d);
    const float tripled = dd * 3.0f;
    const float amount = tripled * m;
    return static_cast<int>(std::ceil(amount));
}

int BodyShot(int d, float m) {
    const float amount = m * static_cast<float>(d);
    return static_cast<int>(std::ceil(amount));
}

// The weapon's fraction counts here: 10.5 with factor 2 gives 21, not 20.
int Melee(float w, float m) {
    const float amount = w * m;
    return static_cast<int>(std::ceil(amount));
}

int ShotDamage(float weaponDamage) {
    return static_cast<int>(weaponDamage);
}

float ExplosionFalloffExact(int damage, float distance, float radius) {
    const float d = static_cast<float>(damage);
    const float share = distance / radius;
    const float lost = share * d;
    const float amount = d - lost;
    // Damage 100 at 2.5 of radius 10 leaves 75; at 12 it would be -20 and becomes 0. A NaN from 0
    // / 0 fails the comparison too and gives 0.
    return amount > 0.0f ? amount : 0.0f;
}

int ExplosionFalloff(int damage, float distance, float radius) {
    return static_cast<int>(ExplosionFalloffExact(damage, distance, radius));
}

int ScaledHit(int damage, float levelMultiplier) {
    const float amount = static_cast<float>(damage) * levelMultiplier;
    return static_cast<int>(std::ceil(amount));
}

// Small hits can vanish: 1 with factor 0.5 gives 0.
int TakenHit(int scaled, float reduction) {
    const float amount = static_cast<float>(scaled) * reduction;
    return static_cast<int>(std::floor(amount));
}

}  // namespace ZQ::Scripts::Root::Player::DamageRules

#pragma once

// The damage arithmetic of the player's weapons and of the hits the player takes, in single
// precision and in the order written (the results must match on every machine, so no step may be
// fused or reordered).

namespace ZQ::Scripts::Root::Player::DamageRules {

// In the rules of the weapons' hits:
//   D  the shot's damage: the weapon's damage cut toward zero when the projectile was taken
//   W  the melee weapon's damage as it stands
//   M  the bullet-damage power-up factor read at the moment of the hit
//
// Ray hit on "EnemyHead": ceil(D x 3 x M).
int HeadShot(int d, float m);
// Ray hit on "Enemy": ceil(M x D).
int BodyShot(int d, float m);
// Melee blade on "Enemy": ceil(W x M).
int Melee(float w, float m);
// The whole-number damage a projectile carries: the weapon's damage cut toward zero.
int ShotDamage(float weaponDamage);
// Explosion fall-off: damage - (distance / radius) x damage, cut toward zero, and never below 0
// (an object whose position lies beyond the radius while its collider reaches in takes nothing
// rather than being healed).
int ExplosionFalloff(int damage, float distance, float radius);
// The same before the cut (what the grenade's log line shows), also never below 0.
float ExplosionFalloffExact(int damage, float distance, float radius);

// A hit on the player: damage x the level's multiplier, rounded up.
int ScaledHit(int damage, float levelMultiplier);
// What a hit that is not fatal takes: scaled x the power-ups' reduction factor, rounded down.
int TakenHit(int scaled, float reduction);

}  // namespace ZQ::Scripts::Root::Player::DamageRules

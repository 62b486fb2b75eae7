// The damage arithmetic, case by case in single precision: the numbers a player sees on a hit.

#include <gtest/gtest.h>

#include "Root/Player/Core/DamageRules.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::player {
namespace {

struct ShotCase {
    int d;
    float m;
    int head;
    int body;
};

TEST(DamageRules, RayHitsRoundUpTheProductInTheWrittenOrder) {
    const ShotCase cases[] = {
        {33, 1.25f, 124, 42},                // 123.75 and 41.25 round up
        {30, 1.2f, 109, 36},                 // 30 x 3 x 1.2 lies just above 108 in single precision
        {24, 1.0f, 72, 24},                  // a damage of 24.9 is cut to 24 when the projectile is taken
        {10, 999999.0f, 29999970, 9999990},  // one-hit power-up
        {0, 1.5f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "D=" << c.d << " M=" << c.m);
        EXPECT_EQ(DamageRules::HeadShot(c.d, c.m), c.head);
        EXPECT_EQ(DamageRules::BodyShot(c.d, c.m), c.body);
    }
}

TEST(DamageRules, MeleeUsesTheWeaponDamageAsItStandsAndShotsCutIt) {
    EXPECT_EQ(DamageRules::ShotDamage(24.9f), 24);
    EXPECT_EQ(DamageRules::Melee(24.9f, 1.0f), 25);
    EXPECT_EQ(DamageRules::Melee(10.0f, 1.25f), 13);
}

TEST(DamageRules, ExplosionFallOffIsLinearAndNeverHeals) {
    struct Case {
        int damage;
        float distance;
        float radius;
        int expected;
    } cases[] = {
        {40, 2.5f, 5.0f, 20}, {40, 0.0f, 5.0f, 40}, {10, 2.5f, 5.0f, 5}, {10, 4.9f, 5.0f, 0},
        {40, 5.0f, 5.0f, 0},  {40, 7.5f, 5.0f, 0},  // beyond the radius: nothing, not -20
        {40, 1.0f, 0.0f, 0},                        // a blast without a radius reaches nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.damage << " at " << c.distance << " of " << c.radius);
        EXPECT_EQ(DamageRules::ExplosionFalloff(c.damage, c.distance, c.radius), c.expected);
        EXPECT_GE(DamageRules::ExplosionFalloffExact(c.damage, c.distance, c.radius), 0.0f);
    }
}

TEST(DamageRules, HitsOnThePlayerScaleUpThenReduceDown) {
    EXPECT_EQ(DamageRules::ScaledHit(30, 1.25f), 38);
    EXPECT_EQ(DamageRules::ScaledHit(30, 1.5f), 45);
    EXPECT_EQ(DamageRules::TakenHit(37, 0.5f), 18);
    EXPECT_EQ(DamageRules::TakenHit(40, 0.0f), 0);
    EXPECT_EQ(DamageRules::TakenHit(40, 0.01f), 0);
    EXPECT_EQ(DamageRules::TakenHit(100, 0.01f), 1);
}

}  // namespace
}  // namespace corvel::testing::player

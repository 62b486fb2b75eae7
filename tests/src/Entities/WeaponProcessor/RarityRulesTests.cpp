// The rarity rules: stat growth per level (single precision, one multiplication a step), the nine
// upgrade-cost tables as the upgrade from each level reads them, and the fallbacks for rarities and
// levels the rules do not define.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Entities/UserWeapon.h"
#include "Entities/WeaponProcessor/RarityProcessor.h"

namespace corvel::testing::store {
namespace {

using Corvel::Entities::UserWeapon;
using Corvel::Entities::WeaponItem;
using Corvel::Entities::WeaponState;
using Corvel::Entities::WeaponProcessor::RarityProcessor;
using Corvel::Shared::ItemAttributes;
using Corvel::Shared::ShardRarity;
using Corvel::Shared::WeaponModifier;

// The arguments are positional: damage 10, accuracy 0.2, range 40, fire rate 0.5, then the rarity,
// reload 2 and, eighth, price 100. The expected values below are worked out from these.
ItemAttributes Stats(int rarity) {
    return ItemAttributes(10.0f, 0.2f, 40.0f, 0.5f, rarity, 2.0f, 1, 100, 1, 2, 3, 0, 0);
}

// Both modifier holders are left at their defaults, which scale nothing, so the getters give the
// plain stats for the level.
UserWeapon Weapon(int rarity, int level) {
    return UserWeapon(WeaponItem("W", "W", Stats(rarity)), "inst", WeaponState(level, WeaponModifier()),
                      WeaponModifier());
}

// The reference: level - 1 rounded float steps, written out.
float Grown(float value, float factor, int level) {
    // Level 1 and anything below never enter the loop and keep the base value. The steps are
    // multiplied one by one because a single power would round differently and break the exact
    // comparisons below. For 10 at factor 1.1, level 3 takes two steps: 11, then 12.1.
    for (int i = 1; i < level; ++i)
        value = value * factor;
    return value;
}

TEST(RarityRules, StatsGrowOneRoundedStepPerLevelForEveryRarity) {
    struct Rule {
        int rarity;
        float up;    // damage, range
        float down;  // accuracy, fire rate, reload
    };
    const std::array<Rule, 4> rules{
        {{0, 1.1f, 0.9f}, {1, 1.115f, 0.885f}, {2, 1.13f, 0.87f}, {3, 1.145f, 0.855f}}};
    for (const Rule& rule : rules) {
        // Covers levels below 1, which read as level 1, and levels past 13, where growth goes on
        // without a cap.
        for (int level : {-3, 0, 1, 2, 3, 7, 12, 13, 20}) {
            const ItemAttributes s = RarityProcessor::GetStatsAtLevel(static_cast<ShardRarity>(rule.rarity),
                                                                      level, Stats(rule.rarity));
            const std::string where =
                "rarity " + std::to_string(rule.rarity) + " level " + std::to_string(level);
            EXPECT_EQ(s.damage, Grown(10.0f, rule.up, level)) << where;
            EXPECT_EQ(s.range, Grown(40.0f, rule.up, level)) << where;
            // The shrinking value is subtracted from 1, so accuracy rises with the level. Even
            // level 1 gives 0.8 and not the 0.2 put in.
            EXPECT_EQ(s.accuracy, 1.0f - Grown(0.2f, rule.down, level)) << where;
            EXPECT_EQ(s.firerate, Grown(0.5f, rule.down, level)) << where;
            EXPECT_EQ(s.reload, Grown(2.0f, rule.down, level)) << where;
            // The result carries rarity 3 under each of the four rules, so the weapon's own rarity
            // cannot be read back from grown stats.
            EXPECT_EQ(s.rarity, 3) << where;
            EXPECT_EQ(s.pricew, 100) << where;
        }
    }
    // The worked example: a Common weapon of damage 10 and accuracy 0.2 at level 3.
    const ItemAttributes s = RarityProcessor::GetStatsAtLevel(ShardRarity::Common, 3, Stats(0));
    // The literals are not reached by the same rounded steps, so these two allow a few float steps
    // of difference. Accuracy is 1 - 0.2 * 0.9 * 0.9 = 0.838.
    EXPECT_FLOAT_EQ(s.damage, 12.1f);
    EXPECT_FLOAT_EQ(s.accuracy, 0.838f);
}

TEST(RarityRules, TheUpgradeFromEachLevelCostsItsTableEntry) {
    using Table = std::array<int, 13>;
    struct Case {
        int rarity;
        Table cubes;
        Table shards;
    };
    // The index is the level the upgrade starts from: a Common weapon at level 2 pays entry 2, 200
    // cubes and 4 shards. The rows follow no formula; for rarity 1 the cubes repeat 4000, and for
    // rarities 2 and 3 the shards fall from 50 back to 2. That is why they are written out.
    const std::vector<Case> cases{
        {0,
         {1, 50, 200, 500, 1500, 4000, 10000, 20000, 40000, 80000, 200000, 500000, 1000000},
         {0, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 2000, 5000}},
        {1,
         {0, 50, 200, 500, 1500, 4000, 4000, 20000, 40000, 80000, 200000, 500000, 1000000},
         {0, 0, 2, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000}},
        {2,
         {0, 50, 200, 500, 1500, 4000, 10000, 20000, 40000, 80000, 200000, 500000, 1000000},
         {0, 2, 4, 10, 20, 50, 2, 4, 10, 20, 50, 100, 200}},
        {3,
         {0, 50, 200, 500, 1500, 4000, 10000, 20000, 40000, 50000, 200000, 500000, 1000000},
         {0, 2, 4, 10, 20, 50, 2, 4, 10, 2, 4, 10, 20}},
    };
    for (const Case& c : cases) {
        for (int level = 0; level <= 20; ++level) {
            const UserWeapon w = Weapon(c.rarity, level);
            // Levels above 12 keep paying the last entry, so level 20 reads entry 12.
            const std::size_t entry = static_cast<std::size_t>(std::min(level, 12));
            const std::string where =
                "rarity " + std::to_string(c.rarity) + " level " + std::to_string(level);
            EXPECT_EQ(w.GetCostCube(), static_cast<float>(c.cubes[entry])) << where;
            EXPECT_EQ(w.GetCostShard(), static_cast<float>(c.shards[entry])) << where;
        }
    }
}

TEST(RarityRules, NextAndMaxStatsStopAtLevelThirteenAndModifiersScaleOnlyDamageRangeAndFireRate) {
    UserWeapon w = Weapon(2, 12);
    // From level 12 the next level is 13, the one the maximum is taken from, so both must agree
    // exactly.
    EXPECT_EQ(w.GetNextDamage(), w.GetMaxDamage());
    EXPECT_EQ(w.GetNextAccuracy(), w.GetMaxAccuracy());
    w.Upgrade();
    EXPECT_EQ(w.GetLevel(), 13);
    EXPECT_EQ(w.GetDamage(), w.GetMaxDamage());
    // Upgrade itself has no limit: this takes the weapon to level 14, past the maximum.
    w.Upgrade();
    EXPECT_GT(w.GetDamage(), w.GetMaxDamage()) << "the rules cap nothing";

    UserWeapon plain = Weapon(0, 4);
    UserWeapon modified = Weapon(0, 4);
    // The order is damage, fire rate, range. Three different factors show up a swapped pair.
    modified.SetModifierHolder(2.0f, 3.0f, 4.0f);
    EXPECT_EQ(modified.GetDamage(), plain.GetDamage() * 2.0f);
    EXPECT_EQ(modified.GetRateOfFire(), plain.GetRateOfFire() * 3.0f);
    EXPECT_EQ(modified.GetRange(), plain.GetRange() * 4.0f);
    EXPECT_EQ(modified.GetAccuracy(), plain.GetAccuracy());
    EXPECT_EQ(modified.GetReloadSpeed(), plain.GetReloadSpeed());
}

TEST(RarityRules, UndefinedRarityAndNegativeLevelFallBackToCommonAndLevelOneAndAreReported) {
    std::vector<std::string> reported;
    // The log is shared by the whole processor and this one captures a local by reference, so it
    // has to be cleared at the end of the test, before `reported` is gone.
    RarityProcessor::SetFallbackLog([&](const std::string& m) { reported.push_back(m); });
    const UserWeapon odd = Weapon(9, 3);
    const UserWeapon common = Weapon(0, 3);
    EXPECT_EQ(odd.GetDamage(), common.GetDamage());
    EXPECT_EQ(odd.GetCostCube(), common.GetCostCube());
    EXPECT_FALSE(reported.empty());

    reported.clear();
    const UserWeapon negative = Weapon(0, -4);
    // Entry 1 of the Common table. Level 0 would read entry 0, which is 1, so a negative level is
    // not simply clamped to 0.
    EXPECT_EQ(negative.GetCostCube(), 50.0f) << "read as level 1";
    EXPECT_EQ(negative.GetDamage(), 10.0f);
    EXPECT_FALSE(reported.empty());
    RarityProcessor::SetFallbackLog({});
}

TEST(RarityRules, TheEmptySlotPlaceholderFollowsTheRareRule) {
    // The weapon id is the slot number as text, the same form the inventory uses for an empty
    // slot.
    const UserWeapon slot = UserWeapon::EmptySlot(3);
    EXPECT_EQ(slot.WeaponId(), "3");
    EXPECT_EQ(slot.GetItemInstanceID(), "fakeInstance3");
    EXPECT_EQ(slot.GetLevel(), 1);
    EXPECT_EQ(slot.GetPrice(), 1);
    EXPECT_EQ(slot.GetDisplay(), 1);
    EXPECT_EQ(slot.GetAmmoType(), 1);
    EXPECT_EQ(slot.GetRarity(), 1);
    // The Common table has 2 at this entry, so the 0 shows that the placeholder's rarity 1 picks
    // the table.
    EXPECT_EQ(slot.GetCostShard(), 0.0f) << "Rare shard entry 1";
}

}  // namespace
}  // namespace corvel::testing::store

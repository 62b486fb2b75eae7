// The text form and value equality that records take from their description.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "TestRecords.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace platform::json::testing {
namespace {

using platform::json::MembersEqual;
using platform::json::ToText;

// The text follows the description: the record name, then the members in described order. An enum
// prints its described name, so ObjectIDs::Door, value 12, takes the thirteenth string.
TEST(JsonRecordText, IsTheTypeNameAndItsMembersInBraces) {
    EXPECT_EQ(ToText(ActionExecution{ObjectIDs::Door, 3, 0}),
              "ActionExecution { ObjectType = Door, ID = 3, Val = 0 }");
    // A record described without members keeps one space between the braces.
    EXPECT_EQ(ToText(QuestLineComplete{}), "QuestLineComplete { }");
    EXPECT_EQ(ToText(LevelRewardData{CurrencyName::Cube, 120}),
              "LevelRewardData { reward = Cube, amount = 120 }");
    EXPECT_EQ(ToText(RewardItem{"Cube", "Currency", 50}),
              "RewardItem { Id = Cube, type = Currency, ammount = 50 }");
    EXPECT_EQ(ToText(KillEnemy{EnemyIDs::SkullGang}), "KillEnemy { ID = SkullGang }");
}

// Two passes over the same record cover filled and empty containers, a null and a set optional,
// and named and unnamed enum values.
TEST(JsonRecordText, WritesEachKindOfValueReadably) {
    Sample sample;
    sample.Speed = 37.5f;
    sample.Active = true;
    sample.Ids = {1, 2};
    sample.Counts = {{3, 1}, {7, 2}};
    sample.Reward = {CurrencyName::Gem, 5};
    // Undescribed has no DescribeEnum, so the text shows the underlying number, 1 for B.
    sample.Kind = Undescribed::B;
    EXPECT_EQ(ToText(sample),
              "Sample { Speed = 37.5, Active = True, Ids = [1, 2], Counts = { 3 = 1, 7 = 2 }, Purse = null, "
              "Reward = LevelRewardData { reward = Gem, amount = 5 }, Kind = 1 }");
    // A whole float prints without a point here, 70, while ExtendedJson writes 70.0.
    sample.Speed = 70;
    sample.Active = false;
    sample.Ids.clear();
    sample.Counts.clear();
    // 99 lies past the eight names of CurrencyName, so the number is printed instead of a name.
    sample.Purse = Wallet{static_cast<CurrencyName>(99), 4};
    EXPECT_EQ(ToText(sample),
              "Sample { Speed = 70, Active = False, Ids = [], Counts = { }, Purse = Wallet { Id = 99, Amount "
              "= 4 }, "
              "Reward = LevelRewardData { reward = Gem, amount = 5 }, Kind = 1 }");
}

TEST(JsonRecordEquality, ComparesEveryDescribedMember) {
    EXPECT_EQ(KillEnemy{EnemyIDs::Melee}, KillEnemy{EnemyIDs::Melee});
    EXPECT_NE(KillEnemy{EnemyIDs::Melee}, KillEnemy{EnemyIDs::Ranged});
    EXPECT_TRUE(MembersEqual(QuestLineComplete{}, QuestLineComplete{}));

    // The values are positional, so they must follow the declaration order of ItemAttributes.
    ItemAttributes a{35, 0.8f, 120, 0.1f, 1, 2.5f, 1, 500, 100, 200, 300, 0, 0};
    ItemAttributes b = a;
    EXPECT_TRUE(MembersEqual(a, b));
    b.currency = 1;  // the last member counts too
    EXPECT_FALSE(MembersEqual(a, b));
}

// The built-in == says NaN differs from itself, and a bitwise comparison would part 0.0 from -0.0.
// MembersEqual has to avoid both results.
TEST(JsonRecordEquality, AFloatEqualsItselfEvenWhenNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(MembersEqual(AimHolder{nan}, AimHolder{nan}));
    EXPECT_TRUE(MembersEqual(AimHolder{0.0f}, AimHolder{-0.0f}));
    EXPECT_FALSE(MembersEqual(AimHolder{0.1f}, AimHolder{0.2f}));
}

TEST(JsonRecordEquality, SharedListsCompareByIdentityNestedRecordsByValue) {
    const auto rewards = std::make_shared<const std::vector<LevelRewardData>>(
        std::vector<LevelRewardData>{{CurrencyName::Cube, 120}});
    // The last braces fill the nested LevelManagerXPData: normalKillCount 4, killCountScore 400.
    LevelCompletedData first{"Level1", rewards, std::nullopt, {4, 400}};
    // The copy is what this case is about.
    LevelCompletedData copy = first;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(first, copy);

    LevelCompletedData sameContent = first;
    // The new vector has equal contents at another address, which is enough to make the records
    // differ.
    sameContent.rewards = std::make_shared<const std::vector<LevelRewardData>>(*rewards);
    EXPECT_NE(first, sameContent);

    LevelCompletedData otherScore = first;
    otherScore.levelManagerXPData.killCountScore = 401;  // a nested record without operator==
    EXPECT_NE(first, otherScore);

    LevelCompletedData withBonus = first;
    // An empty optional differs from a filled one.
    withBonus.bonus = LevelRewardData{CurrencyName::Gem, 1};
    EXPECT_NE(first, withBonus);
}

}  // namespace
}  // namespace platform::json::testing

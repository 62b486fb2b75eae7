/*
 * Checks how small shared records compare, print, copy and start out, and how a described type is
 * turned into text entries. Records compare by value, but the reward lists and icons they hold
 * through pointers compare by identity, so equal contents in separate objects make unequal
 * records. Towards the end a small local type is described for platform::json and run through
 * ParserHelper.
 */
#include <gtest/gtest.h>

#include "Shared/AchievementItemData.h"
#include "Shared/Attributes.h"
#include "Shared/DailyMissionItemData.h"
#include "Shared/EnemyConfig.h"
#include "Shared/ItemAttributes.h"
#include "Shared/LeaderboardData.h"
#include "Shared/LevelCompletedData.h"
#include "Shared/Mission.h"
#include "Shared/MissionProgressData/MissionProgressData.h"
#include "Shared/RewardBoxConfigurator.h"
#include "Shared/RewardItem/RewardItem.h"
#include "Shared/WeaponBoxConfigurator.h"
#include "Shared/WeaponModifier/WeaponModifier.h"
#include "SystemUtilities/ParserHelper.h"

using namespace Corvel;
using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

// Returns the same values on each call, so completed levels built with it can differ only in their
// other arguments.
LevelManagerXPData Breakdown() {
    return LevelManagerXPData(3, 30, 1, 30, 0, 50, 10, 4, 2, 900);
}

TEST(SharedRecordsTest, LevelRewardDataValueAndTextForm) {
    EXPECT_EQ(LevelRewardData(CurrencyName::Cube, 120), LevelRewardData(CurrencyName::Cube, 120));
    EXPECT_FALSE(LevelRewardData(CurrencyName::Cube, 120) == LevelRewardData(CurrencyName::Gem, 120));
    EXPECT_EQ(LevelRewardData(CurrencyName::Cube, 120).ToString(),
              "LevelRewardData { reward = Cube, amount = 120 }");
    // Equal records must hash alike, or a hash container would not find a record by an equal one.
    EXPECT_EQ(LevelRewardData(CurrencyName::Cube, 120).GetHashCode(),
              LevelRewardData(CurrencyName::Cube, 120).GetHashCode());
}

TEST(SharedRecordsTest, LevelCompletedDataComparesListsByIdentityAndCopiesShareThem) {
    const auto rewards = MakeRecordList<LevelRewardData>({{CurrencyName::Cube, 12}});
    const LevelCompletedData first("Level1", "World0", rewards, std::nullopt, Breakdown());
    const LevelCompletedData sameList("Level1", "World0", rewards, std::nullopt, Breakdown());
    // The same single reward, but in a list of its own, which is enough to make the record
    // unequal.
    const LevelCompletedData equalContent("Level1", "World0",
                                          MakeRecordList<LevelRewardData>({{CurrencyName::Cube, 12}}),
                                          std::nullopt, Breakdown());
    EXPECT_EQ(first, sameList);
    EXPECT_FALSE(first == equalContent);

    LevelCompletedData copy = first;
    // Copying the record copies the pointer to the list, so the push through copy is seen through
    // first: 1 + 1 = 2 rewards. A copy that must change on its own needs a new list.
    copy.rewards->push_back(LevelRewardData(CurrencyName::Gem, 1));
    EXPECT_EQ(first.rewards->size(), 2u);
    EXPECT_EQ(copy, first);
}

TEST(SharedRecordsTest, ImmutableRecordsOfTheStore) {
    const WeaponBoxConfigurator store("AK47", ShardRarity::Epic, AmmoType::Rifle, true, 1, 0);
    // Differs from store in the last argument alone, so that field has to take part in the
    // comparison.
    const WeaponBoxConfigurator slot("AK47", ShardRarity::Epic, AmmoType::Rifle, true, 1, 1);
    EXPECT_FALSE(store == slot);
    EXPECT_EQ(store, WeaponBoxConfigurator("AK47", ShardRarity::Epic, AmmoType::Rifle, true, 1, 0));
    EXPECT_EQ(RewardBoxConfigurator("Gem", 5).ToString(),
              "RewardBoxConfigurator { ItemID = Gem, amount = 5 }");

    const auto icon = std::make_shared<const IconImage>("AK47", 128, 128);
    const WeaponMasterData withIcon("AK47", 2, icon, ShardRarity::Epic, false);
    EXPECT_EQ(withIcon, WeaponMasterData("AK47", 2, icon, ShardRarity::Epic, false));
    // Icons compare by identity: the same picture, not one of the same name.
    EXPECT_FALSE(withIcon == WeaponMasterData("AK47", 2, std::make_shared<const IconImage>("AK47", 128, 128),
                                              ShardRarity::Epic, false));
    // An absent icon is printed as null and is not read.
    EXPECT_EQ(
        DailyMissionItemData(1, "Win", 0, 3, 1, 5, nullptr).ToString(),
        "DailyMissionItemData { id = 1, description = Win, repetitionsCompleted = 0, repetitionsLimit = 3, "
        "progressCompleted = 1, progressLimit = 5, Icon = null }");
}

TEST(SharedRecordsTest, NewMissionsAndProgress) {
    const Mission mission;
    EXPECT_TRUE(mission.Actions.empty());
    EXPECT_TRUE(mission.OnCompleteActions.empty());
    const ActionOnMissions action;
    // A default action is not a blank one: it already names Kill and Any, with an amount of 0.
    EXPECT_EQ(action.MissionID, MissionIDs::Kill);
    EXPECT_EQ(action.EnemyID, EnemyIDs::Any);
    EXPECT_EQ(action.Amount, 0);
    EXPECT_EQ(action.ID, 0);

    const MissionProgressData progress;
    EXPECT_EQ(progress.MissionID, 0);
    // These four members start as null, so code that reads a new progress has to test for null
    // first.
    EXPECT_EQ(progress.Collectable, nullptr);
    EXPECT_EQ(progress.Keys, nullptr);
    EXPECT_EQ(progress.ActiveMissionIndex, nullptr);
    EXPECT_EQ(progress.MissionIndex, nullptr);
}

TEST(SharedRecordsTest, WeaponModifierTextIsItsJson) {
    WeaponModifier modifiers;
    EXPECT_EQ(modifiers.ToString(), R"({"Modifiers":[]})");
    modifiers.Modifiers = {"a", "b"};
    EXPECT_EQ(modifiers.ToString(), R"({"Modifiers":["a","b"]})");
}

// The shape of a weapon's stored state: two fields.
struct StateLike {
    int level = 1;
    WeaponModifier modifierID;
    // Described below as a property and not as a field, which keeps it out of the parsed entries.
    int NotAField = 9;
};

}  // namespace
}  // namespace corvel::testing::shared

// A specialisation has to stand in a namespace that encloses the template, so the test namespaces
// are closed here and opened again below. Its return type is deduced, so it must be defined before
// the first use.
template <>
constexpr auto platform::json::Describe<corvel::testing::shared::StateLike>() {
    return platform::json::Record(
        "StateLike", platform::json::Field("level", &corvel::testing::shared::StateLike::level),
        platform::json::Field("modifierID", &corvel::testing::shared::StateLike::modifierID),
        platform::json::Property("NotAField", &corvel::testing::shared::StateLike::NotAField));
}

namespace corvel::testing::shared {
namespace {

TEST(ParserHelperTest, FieldsBecomeTextEntries) {
    StateLike state;
    state.level = 3;
    state.modifierID.Modifiers = {"a", "b"};
    // The int becomes "3" and the nested record becomes its JSON text. NotAField, with its 9, must
    // be absent, since the maps are compared whole.
    const auto data = SystemUtilities::ParserHelper::ParseFieldsToDictionary(state);
    const std::map<std::string, std::string> expected{{"level", "3"},
                                                      {"modifierID", R"({"Modifiers":["a","b"]})"}};
    EXPECT_EQ(data, expected);
}

TEST(SharedRecordsTest, SmallSharedTypes) {
    const ItemAttributes attributes(2000, 0.33f, 40, 0.315f, 0, 2.45f, 1, 1, 1, 1, 1, 1, 0);
    EXPECT_EQ(attributes.Damage(), 2000.0f);
    EXPECT_EQ(attributes.Category(), 1);
    EXPECT_EQ(LeaderboardData("5", "u1", "Ann", 10), LeaderboardData("5", "u1", "Ann", 10));
    RewardItem day;
    EXPECT_EQ(day.Gold.amount, 0);
    EXPECT_TRUE(day.Gun.empty());
}

}  // namespace
}  // namespace corvel::testing::shared

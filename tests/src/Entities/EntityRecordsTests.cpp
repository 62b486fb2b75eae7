/*
 * Builds entity records by hand and checks what their constructors, setters and text forms give.
 * The constructors take several values of the same type in a row, so a swapped pair would still
 * compile; the tests pass differing values and read the members back to catch that. No world or
 * backend is involved, and each test makes its own objects, so the tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "Entities/Achievements/AchievementsData.h"
#include "Entities/Ads/AdConfiguration.h"
#include "Entities/Analytics/AnalyticsConfiguration.h"
#include "Entities/Currency.h"
#include "Entities/DailyMissions/DailyMissionsData.h"
#include "Entities/IAP/IAPConfiguration.h"
#include "Entities/IInventoryItem.h"
#include "Entities/Leaderboards/LeaderboardsConfiguration.h"
#include "Entities/LevelSelector/LevelDataEntity.h"
#include "Entities/LevelSelector/RewardData.h"
#include "Entities/OfferWalls/OfferwallConfiguration.h"
#include "Entities/PowerUp/PowerUpEntity.h"
#include "Entities/PushNotifications/NotificationConfiguration.h"
#include "Entities/RewardBox.h"
#include "Entities/RewardItem.h"
#include "Entities/StoreWeaponBox.h"
#include "Entities/User.h"
#include "platform/json/RecordText.h"

using namespace Corvel;
using namespace Corvel::Entities;

namespace corvel::testing::entities {
namespace {

using PowerUp::PowerUpEntity;

TEST(PowerUpEntityTest, AnEmptyTableReadsZeroForEveryKey) {
    const PowerUpEntity entity(11, false, 5.0f, true, 3, true);
    EXPECT_EQ(entity.Priority, 3);  // priority comes before isStackableSelf in the constructor
    EXPECT_TRUE(entity.IsStackableSelf);
    for (const char* key : {"Shield", "Speed", "Damage", "DamageReduction", "OneHitKO"}) {
        // A missing key is not an error: it reads as 0 or false. ContainsPowerUpModifier is what
        // tells it from a stored zero.
        EXPECT_FALSE(entity.ContainsPowerUpModifier(key));
        EXPECT_EQ(entity.GetPowerUpModifier<float>(key), 0.0f);
        EXPECT_FALSE(entity.GetPowerUpModifier<bool>(key));
    }
}

TEST(PowerUpEntityTest, ModifiersKeepTheirKindAndTheFirstEntry) {
    PowerUpEntity entity(1, false, 5.0f, false, 0, false);
    entity.AddPowerUpModifier("Shield", true);
    entity.AddPowerUpModifier("Damage", 1.5f);
    // A second entry under the same key throws and leaves the first in place, so Damage is still
    // 1.5 below and not 3.
    EXPECT_THROW(entity.AddPowerUpModifier("Damage", 3.0f), Shared::ArgumentException);
    EXPECT_EQ(entity.GetPowerUpModifier<float>("Damage"), 1.5f);
    EXPECT_TRUE(entity.GetPowerUpModifier<bool>("Shield"));
    // A stored bool is not converted to 1.0 when read as a float. A wrong kind throws, while an
    // absent key does not.
    EXPECT_THROW(entity.GetPowerUpModifier<float>("Shield"), Shared::InvalidCastException);
    EXPECT_THROW(entity.GetPowerUpModifier<bool>("Damage"), Shared::InvalidCastException);
    // A caller that multiplies by a modifier has to check that it is present first, or an absent
    // one would turn the product into 0.
    EXPECT_EQ(entity.GetPowerUpModifier<float>("Speed"), 0.0f);  // absent reads 0, not 1
}

TEST(StoreWeaponBoxTest, ConstructorOrderAndUnlock) {
    StoreWeaponBox box(7, "Sword", Shared::ShardRarity::Rare, Shared::AmmoType::Melee, true, 500, false);
    EXPECT_EQ(box.InstanceID, 7);
    EXPECT_EQ(box.WeaponID, "Sword");
    EXPECT_EQ(box.ShardRarity, Shared::ShardRarity::Rare);
    EXPECT_TRUE(box.Locked);
    EXPECT_EQ(box.Price, 500);
    box.Unlock();
    EXPECT_FALSE(box.Locked);
    // Unlock sets the state and does not toggle it, so a repeated call leaves the box open.
    box.Unlock();
    EXPECT_FALSE(box.Locked);
    box.UpdateWeaponID("Axe");
    EXPECT_EQ(box.WeaponID, "Axe");
}

TEST(EntityRecordsTest, RewardDataAndMissionDefinitions) {
    const RewardData reward("Cube", "Currency", "", 50, false);
    EXPECT_EQ(reward._id, "Cube");
    EXPECT_EQ(reward._type, "Currency");
    EXPECT_EQ(reward._amount, 50);

    DailyMissions::DailyMissionsData mission(4);
    EXPECT_TRUE(mission._rewards.empty());
    // Adds one entry to the mission's rewards. The call has no argument for _onlyFirstTime, which
    // is false in the entry it makes.
    mission.setReward("Rifle", "Ammo", "", 40);
    ASSERT_EQ(mission._rewards.size(), 1u);
    EXPECT_EQ(mission._rewards[0]._id, "Rifle");
    EXPECT_FALSE(mission._rewards[0]._onlyFirstTime);

    Achievements::AchievementsProgress progress(12, 1, 2, false);
    // Replaces the progress values and keeps the id: repetitions go from 1 to 3 and are not added
    // up to 4.
    progress.updateValues(3, 4, true);
    EXPECT_EQ(progress._id, 12);
    EXPECT_EQ(progress._currentRepetitions, 3);
    EXPECT_TRUE(progress._isCompleted);

    const RewardBox box("Gem", "Currency", 5);
    EXPECT_EQ(box.InstanceID, "Gem");
    EXPECT_EQ(box.Type, "Currency");
    EXPECT_EQ(box.Amount, 5);
}

TEST(EntityRecordsTest, RewardItemIsAValueRecord) {
    const RewardItem a("Cube", "Currency", 25);
    const RewardItem b("Cube", "Currency", 25);
    EXPECT_EQ(a, b);
    // Equal records must give equal hashes, or a hashed container could hold the same reward
    // twice.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), b.ToString());
    // The text uses the member names letter for letter, "ammount" included, so renaming a member
    // changes it.
    EXPECT_EQ(a.ToString(), "RewardItem { Id = Cube, type = Currency, ammount = 25 }");
    EXPECT_FALSE(a == RewardItem("Cube", "Currency", 26));
    RewardItem copy = a;
    // The copy has its own amount, so the original stays at 25.
    copy.ammount = 1;
    EXPECT_EQ(a.ammount, 25);
}

TEST(EntityRecordsTest, UserAndCurrency) {
    User user(true);
    EXPECT_TRUE(user.IsAlreadyUser);
    EXPECT_TRUE(user.UserWallet.empty());
    user.SetUserWallet("0xabc");
    EXPECT_EQ(user.UserWallet, "0xabc");

    const Currency currency(Shared::CurrencyName::Gem, 30, 2);
    EXPECT_EQ(currency.Id, Shared::CurrencyName::Gem);
    EXPECT_EQ(currency.Amount, 30);
    EXPECT_EQ(currency.RefreshRate, 2);
    // The currency id is written as its name, Gem, and not as a number.
    EXPECT_EQ(platform::json::ToText(currency), "Currency { Id = Gem, Amount = 30, RefreshRate = 2 }");
}

}  // namespace
}  // namespace corvel::testing::entities

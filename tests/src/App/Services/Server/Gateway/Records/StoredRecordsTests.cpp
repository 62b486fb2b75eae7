// The JSON forms of every stored record: preference and per-player records are written compact, in
// member order, byte for byte as stored texts on devices and on the backend already are, and read
// back with names matched regardless of case; title data is read strictly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "App/Services/Server/Gateway/Records/AchievementProgressHolder.h"
#include "App/Services/Server/Gateway/Records/AdvanceSettings.h"
#include "App/Services/Server/Gateway/Records/AimConfiguration.h"
#include "App/Services/Server/Gateway/Records/DailyMissionProgressHolder.h"
#include "App/Services/Server/Gateway/Records/EnemyBalance.h"
#include "App/Services/Server/Gateway/Records/EquippedWeapon.h"
#include "App/Services/Server/Gateway/Records/FoVConfiguration.h"
#include "App/Services/Server/Gateway/Records/GunAmmo.h"
#include "App/Services/Server/Gateway/Records/IAPWindow.h"
#include "App/Services/Server/Gateway/Records/InitialWeapons.h"
#include "App/Services/Server/Gateway/Records/IsAlreadyUser.h"
#include "App/Services/Server/Gateway/Records/LevelOrder.h"
#include "App/Services/Server/Gateway/Records/LevelProgressHolder.h"
#include "App/Services/Server/Gateway/Records/LogRewards.h"
#include "App/Services/Server/Gateway/Records/MovementConfiguration.h"
#include "App/Services/Server/Gateway/Records/MusicConfiguration.h"
#include "App/Services/Server/Gateway/Records/QuestListStatus.h"
#include "App/Services/Server/Gateway/Records/RemainingLives.h"
#include "App/Services/Server/Gateway/Records/SoundConfiguration.h"
#include "App/Services/Server/Gateway/Records/VersionData.h"
#include "App/Services/Server/Gateway/Records/VersionDatabase.h"
#include "App/Services/Server/Gateway/Records/WalletAccount.h"
#include "platform/engine/EngineLog.h"
#include "platform/json/JsonError.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Server::Gateway;

namespace corvel::testing::server {
namespace {

using Serializer::ExtendedJsonSerializer;
using Serializer::RuntimeJsonSerializer;

// One row of the table below. The written text is produced while the table is being built, so a
// serializer that throws ends the test before any row is compared. The record name takes no part
// in the comparison and only labels a failure.
struct Form {
    const char* record;
    std::string written;
    const char* expected;
};

// Builds a quest line in which each list and map is present with a single zero entry, so the
// written text shows the shape of every member instead of null. The byte-for-byte test and the
// round trip both use it, so a change here must be matched in the expected text and in the values
// read back.
MissionSaveData FirstQuestLine() {
    // Each call allocates a new vector, so the four lists built from it do not share storage.
    auto zero = [] { return std::make_shared<std::vector<int>>(std::vector<int>{0}); };
    return MissionSaveData(
        0, 0, std::make_shared<std::map<int, int>>(std::map<int, int>{{0, 0}}),
        std::make_shared<std::vector<Shared::Key>>(std::vector<Shared::Key>{Shared::Key{}}), zero(), zero(),
        zero(), zero());
}

// The comparison is on whole strings, so a reordered member, an added space or a renamed member
// fails here. A float with no fraction keeps one decimal, so 60 becomes 60.0 while 37.5 stays as
// it is. Integer map keys become quoted names, so {0: 0} is written as {"0":0}. Absent lists are
// written as null rather than left out, and quotes inside a text are escaped with a backslash.
TEST(StoredRecordForms, AreWrittenCompactInMemberOrderByteForByte) {
    ExtendedJsonSerializer json;
    const std::vector<Form> forms{
        {"SoundConfiguration", json.Serialize(SoundConfiguration(true)), R"({"SoundActive":true})"},
        {"MusicConfiguration", json.Serialize(MusicConfiguration(false)), R"({"MusicActive":false})"},
        {"GunAmmo", json.Serialize(GunAmmo(30, 90, 15, 20)),
         R"({"PistolAmmo":30,"RifleAmmo":90,"SniperAmmo":15,"SpecialAmmo":20})"},
        {"EquippedWeapon", json.Serialize(EquippedWeapon({"GunGlock", "AK47", "3"})),
         R"({"Slots":["GunGlock","AK47","3"]})"},
        {"AimConfiguration", json.Serialize(AimConfiguration(60)), R"({"Aim":60.0})"},
        {"MovementConfiguration", json.Serialize(MovementConfiguration(37.5f)), R"({"Movement":37.5})"},
        {"FoVConfiguration", json.Serialize(FoVConfiguration(70)), R"({"FoV":70.0})"},
        {"VersionDatabase", json.Serialize(VersionDatabase(3)), R"({"DataVersion":3})"},
        {"AdvanceSettings", json.Serialize(AdvanceSettings(false, true)),
         R"({"VisualEffects":false,"PerformanceMode":true})"},
        {"RemainingLives", json.Serialize(RemainingLives(3, 638502336000000000)),
         R"({"Lives":3,"LastTime":638502336000000000})"},
        {"LogRewards", json.Serialize(LogRewards(LogRewards::StatusList{LogRewardStatus{"DailyReward", 0}})),
         R"({"LogRewardStatus":[{"ID":"DailyReward","Day":0}]})"},
        {"LogRewards without list", json.Serialize(LogRewards(std::nullopt)), R"({"LogRewardStatus":null})"},
        {"IsAlreadyUser", json.Serialize(IsAlreadyUser(true)), R"({"IsAlready":true})"},
        {"WalletAccount", json.Serialize(WalletAccount("0x1f \"main\"")), R"({"Account":"0x1f \"main\""})"},
        {"LevelProgressHolder",
         json.Serialize(LevelProgressHolder({LevelProgressData(0, 500, 0, 0, 2, 0, 0, false, false)})),
         R"({"LevelProgressDatas":[{"LevelID":0,"Points":500,"PointsHard":0,"PointsInsane":0,"StarsLevelNormal":2,)"
         R"("StarsLevelHard":0,"StarsLevelInsane":0,"Locked":false,"Current":false}]})"},
        {"QuestListStatus", json.Serialize(QuestListStatus({FirstQuestLine()})),
         R"({"MissionSave":[{"MissionID":0,"LastMissionID":0,"MissionIndex":[0],"Collectable":{"0":0},)"
         R"("Keys":[{"ID":0,"Amount":0}],"ActiveMissionIndex":[0],"ActiveMissionStep":[0],"EnemiesKilled":[0]}]})"},
        {"MissionSaveData with absent lists", json.Serialize(MissionSaveData()),
         R"({"MissionID":0,"LastMissionID":0,"MissionIndex":null,"Collectable":null,"Keys":null,)"
         R"("ActiveMissionIndex":null,"ActiveMissionStep":null,"EnemiesKilled":null})"},
        {"AchievementProgressHolder",
         json.Serialize(AchievementProgressHolder({AchievementProgressData(12, 1, 3, false)})),
         R"({"AchievementProgressData":[{"AchievementID":12,"CurrentRepetitions":1,"CurrentCompleted":3,)"
         R"("IsCompleted":false}]})"},
        {"DailyMissionProgressHolder",
         json.Serialize(DailyMissionProgressHolder({DailyMissionProgressData(4, 0, 0, true)})),
         R"({"DailyMissionProgressData":[{"DailyMissionID":4,"CurrentRepetitions":0,"CurrentCompleted":0,)"
         R"("IsCompleted":true}]})"},
    };
    // The check does not stop at a mismatch, so one run reports every record whose form has
    // changed.
    for (const auto& form : forms)
        EXPECT_EQ(form.written, form.expected) << form.record;
}

// Reads through the same serializer that wrote the forms above, first from hand-written texts that
// differ from the written form, then from its own output.
TEST(StoredRecordForms, ReadBackWithNamesInAnyCaseAndWholeNumbersForFloats) {
    ExtendedJsonSerializer json;
    // Three of the four names differ in case from the members, and the four values are all
    // different, so a value landing in the wrong member would show.
    const auto ammo =
        json.Deserialize<GunAmmo>(R"({"pistolammo":31,"RIFLEAMMO":91,"SniperAmmo":16,"specialAmmo":21})");
    // The values 31, 91, 16 and 21 are all non-zero, so a name that failed to match would leave a
    // zero and fail here.
    EXPECT_EQ(ammo.PistolAmmo, 31);
    EXPECT_EQ(ammo.RifleAmmo, 91);
    EXPECT_EQ(ammo.SniperAmmo, 16);
    EXPECT_EQ(ammo.SpecialAmmo, 21);
    // The writer gives 70.0 for this value, but the reader must also take 70 without a fraction
    // for a float member.
    EXPECT_EQ(json.Deserialize<FoVConfiguration>(R"({"FoV":70})").FoV, 70.0f);
    // A member the text lacks is zero; members the record does not know are skipped.
    const auto lives = json.Deserialize<RemainingLives>(R"({"Lives":2,"Extra":"x"})");
    EXPECT_EQ(lives.Lives, 2);
    EXPECT_EQ(lives.LastTime, 0);

    // Every member round-trips, the progress records' ids and lists included.
    const auto quests =
        json.Deserialize<QuestListStatus>(json.Serialize(QuestListStatus({FirstQuestLine()})));
    // Indexing an empty vector is undefined, so the size is asserted before the first element is
    // used.
    ASSERT_EQ(quests.MissionSave.size(), 1u);
    const auto& line = quests.MissionSave[0];
    // These members are pointers that stay null when the text holds null, so they are asserted
    // before being dereferenced below.
    ASSERT_TRUE(line.Collectable && line.Keys && line.MissionIndex && line.EnemiesKilled);
    // The key left as the quoted name "0" and has to come back as the integer 0.
    EXPECT_EQ(*line.Collectable, (std::map<int, int>{{0, 0}}));
    EXPECT_EQ(line.Keys->size(), 1u);
    EXPECT_EQ(*line.MissionIndex, std::vector<int>{0});
    const auto achievements = json.Deserialize<AchievementProgressHolder>(
        json.Serialize(AchievementProgressHolder({AchievementProgressData(12, 1, 3, true)})));
    ASSERT_EQ(achievements.AchievementProgressData.size(), 1u);
    // The id 12 and the true flag both differ from the defaults, so a member lost on the way could
    // not pass unnoticed as it could among the zeros of the quest line.
    EXPECT_EQ(achievements.AchievementProgressData[0].AchievementID, 12);
    EXPECT_TRUE(achievements.AchievementProgressData[0].IsCompleted);

    // Only the map is filled and the other lists stay null. Two entries show what the single zero
    // entry cannot: keys are written in the map's ascending order, 3 before 7, with a comma
    // between them.
    MissionSaveData keyed;
    keyed.Collectable = std::make_shared<std::map<int, int>>(std::map<int, int>{{3, 1}, {7, 2}});
    const std::string text = json.Serialize(keyed);
    EXPECT_NE(text.find(R"("Collectable":{"3":1,"7":2})"), std::string::npos) << text;
    // Both sides are dereferenced so that the contents are compared, since the two pointers can
    // never be equal.
    EXPECT_EQ(*json.Deserialize<MissionSaveData>(text).Collectable, *keyed.Collectable);
}

// Strictness here covers the spelling of names, the kinds of values and the JSON syntax. It does
// not cover extra members: the unknown "note" is skipped without an error.
TEST(StoredRecordForms, TitleDataIsReadStrictlyWithExactNames) {
    platform::engine::EngineLog log;
    RuntimeJsonSerializer json(log);
    const auto version = json.Deserialize<VersionData>(R"({"version":3,"minBVC":41,"note":"skipped"})");
    EXPECT_EQ(version.version, 3);
    EXPECT_EQ(version.minBVC, 41);
    // A name in the wrong case counts as unknown, so the list stays absent and nothing is thrown.
    // The next line reads the same numbers under the exact name.
    EXPECT_FALSE(json.Deserialize<IAPWindow>(R"({"window":[50,30,20]})").Window.has_value());
    EXPECT_EQ(json.Deserialize<IAPWindow>(R"({"Window":[50,30,20]})").Window, (std::vector<int>{50, 30, 20}));
    EXPECT_EQ(json.Deserialize<InitialWeapons>(R"({"weapons":["AK47"]})").weapons,
              std::vector<std::string>{"AK47"});
    EXPECT_EQ(json.Deserialize<LevelOrder>(R"({"levels":["Level1","Level2"]})").levels->size(), 2u);
    const auto balance =
        json.Deserialize<EnemyBalance>(R"({"enemies":[{"id":"Boss","health":2500,"damage":25}]})");
    // The list is optional and stays empty when its name is not found, so its presence is asserted
    // before the first enemy is read.
    ASSERT_TRUE(balance.enemies.has_value());
    EXPECT_EQ(balance.enemies->front().health, 2500);
    // The five texts are a number given as a string, a trailing comma, a comment, an empty text
    // and an array where an object is expected. Each must raise an error instead of giving a
    // record with zeros.
    for (const char* bad :
         {R"({"version":"3"})", R"({"version":3,})", "{\"version\":3 /* three */}", "", "[]"})
        EXPECT_THROW(json.Deserialize<VersionData>(bad), platform::json::JsonError) << bad;
}

// The arguments are in the order pistol, rifle, sniper, special, and the Gun type reads the pistol
// count. Melee has no argument of its own, yet asking for it is valid and answers 10.
TEST(StoredRecordForms, GunAmmoCountsAndTheMeleeCount) {
    const GunAmmo ammo(1, 2, 3, 4);
    EXPECT_EQ(ammo.GetAmmo(Shared::AmmoType::Gun), 1);
    EXPECT_EQ(ammo.GetAmmo(Shared::AmmoType::Rifle), 2);
    EXPECT_EQ(ammo.GetAmmo(Shared::AmmoType::Sniper), 3);
    EXPECT_EQ(ammo.GetAmmo(Shared::AmmoType::Special), 4);
    EXPECT_EQ(ammo.GetAmmo(Shared::AmmoType::Melee), 10);
}

}  // namespace
}  // namespace corvel::testing::server

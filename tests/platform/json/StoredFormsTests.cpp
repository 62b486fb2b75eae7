// The stored JSON forms are an external format: texts already on devices and on the backend
// must keep reading, and new texts must come out byte for byte as before.

#include <gtest/gtest.h>

#include <string>

#include "TestRecords.h"
#include "platform/json/EngineJson.h"
#include "platform/json/ExtendedJson.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RuntimeJson.h"

namespace platform::json::testing {
namespace {

using platform::json::EngineJson;
using platform::json::ExtendedJson;
using platform::json::JsonError;
using platform::json::MembersEqual;
using platform::json::RuntimeJson;

// Writes the record with ExtendedJson, checks the text, and reads it back to an equal record.
template <class T>
void ExpectExtendedForm(const T& record, const std::string& text) {
    // The text is compared before the read, so a writer and a reader that share the same mistake
    // can't pass by agreeing with each other. T needs an operator== for the second check.
    EXPECT_EQ(ExtendedJson::Write(record), text);
    EXPECT_EQ(ExtendedJson::Read<T>(text), record) << text;
}

// These records are written in the order of their descriptions, without spaces, and a whole float
// keeps a point and one zero: 70 becomes 70.0.
TEST(JsonPreferenceRecords, WriteTheirStoredFormsAndReadThemBack) {
    ExpectExtendedForm(FoVConfiguration{70}, R"({"FoV":70.0})");
    ExpectExtendedForm(AimConfiguration{60}, R"({"Aim":60.0})");
    ExpectExtendedForm(AimConfiguration{37.5f}, R"({"Aim":37.5})");
    ExpectExtendedForm(GunAmmo{30, 90, 15, 20},
                       R"({"PistolAmmo":30,"RifleAmmo":90,"SniperAmmo":15,"SpecialAmmo":20})");
    // This tick count is above 2^53 (9007199254740992), so passing it through a double could
    // change its last digits. The exact text shows that it stays an integer.
    ExpectExtendedForm(RemainingLives{3, 638412345678901234}, R"({"Lives":3,"LastTime":638412345678901234})");
    ExpectExtendedForm(LogRewards{{{"DailyReward", 0}}},
                       R"({"LogRewardStatus":[{"ID":"DailyReward","Day":0}]})");
    // An empty optional is written as null, not as an empty list, and null reads back as an empty
    // optional.
    ExpectExtendedForm(EquippedWeapon{}, R"({"Slots":null})");
    ExpectExtendedForm(EquippedWeapon{{{"GunGlock", "AK47", "1"}}}, R"({"Slots":["GunGlock","AK47","1"]})");
}

// The form of the number doesn't matter for a float member: 70 and 7e1 both give 70.0f, though the
// writer would produce 70.0.
TEST(JsonPreferenceRecords, AWholeNumberWithoutPointReadsAsTheSameRecord) {
    EXPECT_EQ(ExtendedJson::Read<FoVConfiguration>(R"({"FoV":70})"), FoVConfiguration{70});
    EXPECT_EQ(ExtendedJson::Read<FoVConfiguration>(R"({"FoV":7e1})"), FoVConfiguration{70});
}

// ExtendedJson matches names without regard to case. RuntimeJson does not, as the title data test
// below shows.
TEST(JsonPreferenceRecords, NamesDifferingOnlyInCaseReadAsTheSameRecord) {
    EXPECT_EQ(
        ExtendedJson::Read<GunAmmo>(R"({"pistolammo":30,"RIFLEAMMO":90,"sniperAmmo":15,"SpecialAMMO":20})"),
        (GunAmmo{30, 90, 15, 20}));
}

// Members absent from the text become 0, and an absent optional list stays empty, which equals a
// default EquippedWeapon.
TEST(JsonPreferenceRecords, AMissingMemberReadsAsZeroBecauseTheRecordIsBuiltByItsConstructor) {
    EXPECT_EQ(ExtendedJson::Read<GunAmmo>(R"({"RifleAmmo":90})"), (GunAmmo{0, 90, 0, 0}));
    EXPECT_EQ(ExtendedJson::Read<EquippedWeapon>("{}"), EquippedWeapon{});
}

// JSON object keys are strings, so the integer keys 3 and 7 of Collectable are written quoted and
// must be turned back into integers on reading. Keys, a list of records, stays an array of
// objects.
TEST(JsonPerPlayerRecords, MissionSaveWritesItsIntegerKeyedMapAsAnObject) {
    MissionSaveData save;
    save.MissionID = 2;
    save.LastMissionID = 1;
    save.MissionIndex = {0, 1};
    save.Collectable = {{3, 1}, {7, 2}};
    save.Keys = {{4, 1}, {9, 2}};
    save.ActiveMissionIndex = {0};
    save.ActiveMissionStep = {2};
    save.EnemiesKilled = {5};
    ExpectExtendedForm(save,
                       R"({"MissionID":2,"LastMissionID":1,"MissionIndex":[0,1],"Collectable":{"3":1,"7":2},)"
                       R"("Keys":[{"ID":4,"Amount":1},{"ID":9,"Amount":2}],"ActiveMissionIndex":[0],)"
                       R"("ActiveMissionStep":[2],"EnemiesKilled":[5]})");
    // Empty lists and maps are written as [] and {}, not as null. Only a std::optional such as
    // EquippedWeapon::Slots gives null in these forms.
    ExpectExtendedForm(MissionSaveData{},
                       R"({"MissionID":0,"LastMissionID":0,"MissionIndex":[],"Collectable":{},"Keys":[],)"
                       R"("ActiveMissionIndex":[],"ActiveMissionStep":[],"EnemiesKilled":[]})");
}

// These members are plain containers with no null state, so a stored null has to become an empty
// container rather than an error. The members the text leaves out don't disturb the read.
TEST(JsonPerPlayerRecords, ListsAndMapsStoredAsNullReadAsEmpty) {
    const auto save = ExtendedJson::Read<MissionSaveData>(
        R"({"MissionID":4,"MissionIndex":null,"Collectable":null,"Keys":null})");
    EXPECT_EQ(save.MissionID, 4);
    EXPECT_TRUE(save.MissionIndex.empty());
    EXPECT_TRUE(save.Collectable.empty());
    EXPECT_TRUE(save.Keys.empty());
}

// The holder's records are given by position: in the first, 1200 is Points and 3 is
// StarsLevelNormal. In the second, the two true values are Locked and Current.
TEST(JsonPerPlayerRecords, ProgressRecordsRoundTripTheirIdsAndLists) {
    ExpectExtendedForm(
        AchievementProgressData{12, 1, 3, false},
        R"({"AchievementID":12,"CurrentRepetitions":1,"CurrentCompleted":3,"IsCompleted":false})");
    ExpectExtendedForm(
        LevelProgressHolder{{{0, 1200, 0, 0, 3, 0, 0, false, false}, {1, 0, 0, 0, 0, 0, 0, true, true}}},
        R"({"LevelProgressDatas":[)"
        R"({"LevelID":0,"Points":1200,"PointsHard":0,"PointsInsane":0,"StarsLevelNormal":3,"StarsLevelHard":0,)"
        R"("StarsLevelInsane":0,"Locked":false,"Current":false},)"
        R"({"LevelID":1,"Points":0,"PointsHard":0,"PointsInsane":0,"StarsLevelNormal":0,"StarsLevelHard":0,)"
        R"("StarsLevelInsane":0,"Locked":true,"Current":true}]})");
}

TEST(JsonTitleData, ReadsWithExactNamesAndSkipsUnknownMembers) {
    // The unknown member holds an object with a list inside, so the reader must skip a whole
    // nested value and not just one token.
    const auto version = RuntimeJson::Read<VersionData>(R"({"version":3,"minBVC":40,"note":{"a":[1,2]}})");
    EXPECT_EQ(version.version, 3);
    EXPECT_EQ(version.minBVC, 40);

    // A name in the wrong case counts as unknown: nothing is thrown and the members keep their 0.
    const auto wrongCase = RuntimeJson::Read<VersionData>(R"({"Version":3,"MinBVC":40})");
    EXPECT_EQ(wrongCase.version, 0);
    EXPECT_EQ(wrongCase.minBVC, 0);

    // Window is a shared_ptr, so a matched name gives a list and an unmatched one leaves the
    // pointer null.
    const auto window = RuntimeJson::Read<IAPWindow>(R"({"Window":[5,3,2]})");
    ASSERT_NE(window.Window, nullptr);
    EXPECT_EQ(*window.Window, (std::vector<std::int32_t>{5, 3, 2}));
    EXPECT_EQ(RuntimeJson::Read<IAPWindow>(R"({"window":[5,3,2]})").Window, nullptr);
}

// Four forms that a lenient reader might take: a number in quotes, a comma before the closing
// brace, a block comment and a line comment. Each must throw JsonError.
TEST(JsonTitleData, RefusesQuotedNumbersCommentsAndTrailingCommas) {
    for (const char* text : {R"({"version":"3"})", R"({"version":3,})", "{\"version\":3 /* three */}",
                             "// version\n{\"version\":3}"}) {
        EXPECT_THROW(RuntimeJson::Read<VersionData>(text), JsonError) << text;
    }
}

// Shared by the cache and custom data tests below, which expect the same values under different
// member names. The order is that of ItemAttributes: 2.5f is reload and 500 is pricew.
const ItemAttributes Ak47Attributes{35, 0.8f, 120, 0.1f, 1, 2.5f, 1, 500, 100, 200, 300, 0, 0};

// ItemAttributes is described twice, as lower-case fields and as capitalised read-only properties.
// RuntimeJson writes the properties, and the read has to bring the values back from those names.
TEST(JsonCatalogueCache, WritesTheWeaponListAsPropertiesAndReadsItBackThroughTheConstructor) {
    const std::vector<WeaponItem> weapons{
        {"AK47", "AK-47", Ak47Attributes},
        {"Sword", "Sword", {120, 1, 2.5f, 0.5f, 0, 0, 4, 0, 0, 0, 0, -1, 1}}};
    // Whole floats are written without a point here: Damage 35 and Accuracy 1, where EngineJson
    // gives 35.0.
    const std::string text = RuntimeJson::Write(weapons);
    EXPECT_EQ(
        text,
        R"([{"Id":"AK47","Name":"AK-47","Attributes":{"Damage":35,"Accuracy":0.8,"Range":120,"Firerate":0.1,)"
        R"("Rarity":1,"Reload":2.5,"Category":1,"Pricew":500,"Pricem1":100,"Pricem2":200,"Pricem3":300,)"
        R"("Display":0,"Currency":0}},)"
        R"({"Id":"Sword","Name":"Sword","Attributes":{"Damage":120,"Accuracy":1,"Range":2.5,"Firerate":0.5,)"
        R"("Rarity":0,"Reload":0,"Category":4,"Pricew":0,"Pricem1":0,"Pricem2":0,"Pricem3":0,)"
        R"("Display":-1,"Currency":1}}])");
    const auto back = RuntimeJson::Read<std::vector<WeaponItem>>(text);
    ASSERT_EQ(back.size(), 2u);
    // WeaponItem has no operator==, so its parts are compared one by one, and the attributes
    // through their description.
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].Id, weapons[i].Id);
        EXPECT_EQ(back[i].Name, weapons[i].Name);
        EXPECT_TRUE(MembersEqual(back[i].Attributes, weapons[i].Attributes)) << i;
    }
}

// EngineJson takes the Field entries of the description and leaves out the capitalised properties
// over the same members. The text is both input and expected output, so member order and the .0 of
// whole floats must survive the round trip.
TEST(JsonCatalogueCustomData, ReadsAndWritesTheLowerCaseFieldsOnly) {
    const std::string text =
        R"({"attributes":{"damage":35.0,"accuracy":0.8,"range":120.0,"firerate":0.1,"rarity":1,"reload":2.5,)"
        R"("category":1,"pricew":500,"pricem1":100,"pricem2":200,"pricem3":300,"display":0,"currency":0}})";
    const auto data = EngineJson::Read<ItemCustomData>(text);
    EXPECT_TRUE(MembersEqual(data.attributes, Ak47Attributes));
    EXPECT_EQ(EngineJson::Write(data), text);
}

TEST(JsonWeaponModifiers, WriteTheirEngineForm) {
    EXPECT_EQ(EngineJson::Write(WeaponModifier{}), R"({"Modifiers":[]})");
    EXPECT_EQ(EngineJson::Write(WeaponModifier{{"a", "b"}}), R"({"Modifiers":["a","b"]})");
    // A nested record is written even when it holds nothing, as an object with an empty list.
    EXPECT_EQ(EngineJson::Write(WeaponState{1, {}}), R"({"level":1,"modifierID":{"Modifiers":[]}})");
    // The spaces after the colons show that the reader accepts whitespace that the writer doesn't
    // produce.
    const auto state = EngineJson::Read<WeaponState>(R"({"level": 3, "modifierID": {"Modifiers":["x"]}})");
    EXPECT_EQ(state.level, 3);
    EXPECT_EQ(state.modifierID.Modifiers, (std::vector<std::string>{"x"}));
}

}  // namespace
}  // namespace platform::json::testing

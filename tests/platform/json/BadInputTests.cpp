// Corrupt stored texts and odd backend answers: one typed error that says where, never a crash,
// never a record returned half read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "TestRecords.h"
#include "platform/json/EngineJson.h"
#include "platform/json/ExtendedJson.h"
#include "platform/json/RuntimeJson.h"

namespace platform::json::testing {
namespace {

using platform::json::EngineJson;
using platform::json::ExtendedJson;
using platform::json::JsonError;
using platform::json::RuntimeJson;

// One row of the table: a read that has to fail, and what the JsonError it raises must report.
struct BadInput {
    // Also the suffix of the generated test name, so it has to be unique in the table and made of
    // letters, digits or underscores only.
    const char* name;
    // Held back as a callable so that the exception is raised inside the test body, where it can
    // be caught, and not while the table is being built.
    std::function<void()> read;
    std::string record;  // innermost record named by the error
    // Empty when the text as a whole is at fault or the value read is not a record. For a bad list
    // element or map key it is the member holding the container, without the index.
    std::string member;
    std::string message;  // what() starts with this
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

class JsonBadInputs : public ::testing::TestWithParam<BadInput> {};

// Each row passes only if its read throws JsonError. An exception of another type is not caught
// here, and GoogleTest reports it as a failure of that row.
TEST_P(JsonBadInputs, RaiseOneErrorNamingTheRecordAndMember) {
    const BadInput& c = GetParam();
    try {
        c.read();
        FAIL() << "no error";
    } catch (const JsonError& error) {
        // The innermost record differs from the start of the path in nested texts: DeepInAList
        // expects LevelProgressData here, while its message begins with LevelProgressHolder.
        EXPECT_EQ(error.Record(), c.record);
        EXPECT_EQ(error.Member(), c.member);
        // Only the start is compared, so the wording that follows a parse position is left open.
        // The full message is printed when the comparison fails.
        EXPECT_TRUE(std::string_view(error.what()).starts_with(c.message)) << error.what();
    }
}

template <class T>
std::function<void()> Extended(std::string text) {
    // The text is captured by value because the parameter is gone by the time the row runs. A
    // std::string also carries its length, so NUL bytes inside it survive the copy.
    return [text] { (void)ExtendedJson::Read<T>(text); };
}
template <class T>
std::function<void()> Runtime(std::string text) {
    return [text] { (void)RuntimeJson::Read<T>(text); };
}
template <class T>
std::function<void()> Engine(std::string text) {
    return [text] { (void)EngineJson::Read<T>(text); };
}

// Parse errors count columns from 1, NUL bytes are counted from offset 0. The truncated GunAmmo
// text has 23 characters, so its error is at column 24, one past the end; in NulThenText the
// record fills offsets 0 to 16 and the NUL sits at 17. Texts with a NUL pass an explicit length,
// since a plain literal would stop at it. EnumOutOfRange uses 4294967296, which is 2 to the 32nd
// and would become 0 if cut to 32 bits. NestedRecordWrong reads a list at the top, so its path
// starts at [0] with no record name.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonBadInputs,
    ::testing::Values(
        BadInput{"Empty", Extended<FoVConfiguration>(""), "FoVConfiguration", "",
                 "FoVConfiguration: malformed JSON: parse error at line 1, column 1"},
        BadInput{"Truncated", Extended<GunAmmo>(R"({"PistolAmmo":30,"Rifle)"), "GunAmmo", "",
                 "GunAmmo: malformed JSON: parse error at line 1, column 24"},
        BadInput{"TrailingText", Runtime<VersionData>(R"({"version":3} x)"), "VersionData", "",
                 "VersionData: malformed JSON: parse error at line 1, column 15"},
        // A NUL byte ends nothing, in every flavour: neither a number nor a whole record before it.
        BadInput{"NulAfterANumber", Runtime<int>(std::string("123\0", 4)), "", "",
                 "malformed JSON: a NUL byte at offset 3"},
        BadInput{"NulThenText", Extended<GunAmmo>(std::string("{\"PistolAmmo\":30}\0{\"x\":1}", 25)),
                 "GunAmmo", "", "GunAmmo: malformed JSON: a NUL byte at offset 17"},
        BadInput{"NulInsideAString", Engine<Wallet>(std::string("{\"Id\":\"a\0b\"}", 12)), "Wallet", "",
                 "Wallet: malformed JSON: a NUL byte at offset 8"},
        BadInput{"NotUtf8", Runtime<std::string>("\"\xff\""), "", "",
                 "malformed JSON: parse error at line 1, column 2"},
        BadInput{"TooDeep", Engine<Tree>(std::string(300, '[')), "Tree", "",
                 "Tree: malformed JSON: nested deeper than 256 levels"},
        BadInput{"NullRecord", Extended<GunAmmo>("null"), "GunAmmo", "",
                 "GunAmmo: expected an object, got null"},
        BadInput{"ArrayForRecord", Extended<GunAmmo>("[30,90]"), "GunAmmo", "",
                 "GunAmmo: expected an object, got an array"},
        BadInput{"StringForFloat", Extended<FoVConfiguration>(R"({"FoV":"70"})"), "FoVConfiguration", "FoV",
                 "FoVConfiguration.FoV: expected a number, got a string"},
        BadInput{"FloatTooLarge", Extended<FoVConfiguration>(R"({"FoV":1e39})"), "FoVConfiguration", "FoV",
                 "FoVConfiguration.FoV: 1e39 is out of range for a single-precision number"},
        BadInput{"IntTooLarge", Extended<GunAmmo>(R"({"PistolAmmo":3000000000})"), "GunAmmo", "PistolAmmo",
                 "GunAmmo.PistolAmmo: 3000000000 is out of range for a 32-bit signed integer"},
        BadInput{"FractionForInt", Extended<GunAmmo>(R"({"SpecialAmmo":1.5})"), "GunAmmo", "SpecialAmmo",
                 "GunAmmo.SpecialAmmo: expected an integer, got the number 1.5"},
        BadInput{"NullForInt", Extended<GunAmmo>(R"({"SniperAmmo":null})"), "GunAmmo", "SniperAmmo",
                 "GunAmmo.SniperAmmo: expected an integer, got null"},
        BadInput{"TicksTooLarge", Extended<RemainingLives>(R"({"Lives":3,"LastTime":99999999999999999999})"),
                 "RemainingLives", "LastTime",
                 "RemainingLives.LastTime: 99999999999999999999 is out of range for a 64-bit signed integer"},
        BadInput{"NumberForBool", Extended<AchievementProgressData>(R"({"IsCompleted":1})"),
                 "AchievementProgressData", "IsCompleted",
                 "AchievementProgressData.IsCompleted: expected a boolean, got an integer"},
        BadInput{"DeepInAList",
                 Extended<LevelProgressHolder>(R"({"LevelProgressDatas":[{"LevelID":1},{"Points":true}]})"),
                 "LevelProgressData", "Points",
                 "LevelProgressHolder.LevelProgressDatas[1].Points: expected an integer, got a boolean"},
        BadInput{"MapKeyNotANumber", Extended<MissionSaveData>(R"({"Collectable":{"3":1,"x":2}})"),
                 "MissionSaveData", "Collectable",
                 "MissionSaveData.Collectable[x]: the key \"x\" is not an integer"},
        BadInput{"MapValueWrong", Extended<MissionSaveData>(R"({"Collectable":{"3":"one"}})"),
                 "MissionSaveData", "Collectable",
                 "MissionSaveData.Collectable[3]: expected an integer, got a string"},
        BadInput{"ListOfWrongElements", Runtime<IAPWindow>(R"({"Window":[1,2,"3"]})"), "IAPWindow", "Window",
                 "IAPWindow.Window[2]: expected an integer, got a string"},
        BadInput{"NestedRecordWrong",
                 Runtime<std::vector<WeaponItem>>(R"([{"Id":"AK47","Attributes":{"Rarity":[]}}])"),
                 "ItemAttributes", "Rarity", "[0].Attributes.Rarity: expected an integer, got an array"},
        BadInput{"EnumOutOfRange", Engine<Wallet>(R"({"Id":4294967296})"), "Wallet", "Id",
                 "Wallet.Id: 4294967296 is out of range for a 32-bit signed integer"},
        BadInput{"StringForList", Engine<WeaponModifier>(R"({"Modifiers":"a"})"), "WeaponModifier",
                 "Modifiers", "WeaponModifier.Modifiers: expected an array, got a string"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(JsonBadInput, AnErrorInTheLastMemberStillReturnsNoRecord) {
    // Every member before the bad one is fine: the read must not hand out the half it has.
    bool returned = false;
    // The flag is declared outside the try so that it can still be checked after the exception has
    // been handled.
    try {
        // The first three members hold valid integers, so the reader has already accepted 30, 90
        // and 15 when it meets the string.
        const auto ammo = ExtendedJson::Read<GunAmmo>(
            R"({"PistolAmmo":30,"RifleAmmo":90,"SniperAmmo":15,"SpecialAmmo":"x"})");
        // Reached only if Read gave back a record instead of throwing.
        returned = true;
        (void)ammo;
    } catch (const JsonError&) {
    }
    EXPECT_FALSE(returned);
}

TEST(JsonBadOutput, StringsThatAreNotUtf8AreRefusedNamingTheMember) {
    // Five ways to break UTF-8: a byte the encoding never uses, an overlong form, an encoded
    // surrogate, a code point above U+10FFFF, and a three-byte sequence cut off after two bytes,
    // here behind valid text.
    for (const char* bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ab\xe2\x82"}) {
        try {
            // The bad string is the second member, after a valid Id, so an error that merely named
            // the first string would not pass.
            RuntimeJson::Write(RewardItem{"Cube", bad, 1});
            ADD_FAILURE() << "written";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Record(), "RewardItem");
            EXPECT_EQ(error.Member(), "type");
        }
    }
    EXPECT_EQ(RuntimeJson::Write(RewardItem{"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "", 1}),
              "{\"Id\":\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\",\"type\":\"\",\"ammount\":1}");
}

}  // namespace
}  // namespace platform::json::testing

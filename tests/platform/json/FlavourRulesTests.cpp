// Which members each flavour writes, how it matches names and builds records when reading.

#include <gtest/gtest.h>

#include <string>

#include "TestRecords.h"
#include "platform/json/EngineJson.h"
#include "platform/json/ExtendedJson.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"
#include "platform/json/RuntimeJson.h"

// Records are declared in widely included headers: none of the public headers may pull in the JSON
// library, which is by far the slowest header to compile.
#if defined(INCLUDE_NLOHMANN_JSON_HPP_) || defined(INCLUDE_NLOHMANN_JSON_FWD_HPP_)
#error "a public header of platform_json includes nlohmann/json"
#endif

namespace platform::json::testing {
namespace {

using platform::json::EngineJson;
using platform::json::ExtendedJson;
using platform::json::JsonError;
using platform::json::MembersEqual;
using platform::json::RuntimeJson;

TEST(JsonMembersWritten, RuntimeWritesPropertiesExtendedBothEngineFields) {
    // Count is described as a field and Label as a property, so this one record tells the three
    // rules apart.
    const FieldAndProperty record{2, "x"};
    EXPECT_EQ(RuntimeJson::Write(record), R"({"Label":"x"})");
    EXPECT_EQ(ExtendedJson::Write(record), R"({"Count":2,"Label":"x"})");
    EXPECT_EQ(EngineJson::Write(record), R"({"Count":2})");

    // Each reads back only what it writes.
    const auto fromRuntime = RuntimeJson::Read<FieldAndProperty>(R"({"Count":2,"Label":"x"})");
    // The text has a Count of 2, but a member the flavour does not handle is passed over like an
    // unknown one: no error, and the value stays at its default.
    EXPECT_EQ(fromRuntime.Count, 0);
    EXPECT_EQ(fromRuntime.Label, "x");
    const auto fromEngine = EngineJson::Read<FieldAndProperty>(R"({"Count":2,"Label":"x"})");
    EXPECT_EQ(fromEngine.Count, 2);
    EXPECT_EQ(fromEngine.Label, "");
}

// Shared by the tests below and never changed. Whole numbers in float members, such as 35 and 120,
// make the difference between "35" and "35.0" visible, and 0.8f and 0.1f show that the shortest
// float digits are written.
const ItemAttributes Attributes{35, 0.8f, 120, 0.1f, 1, 2.5f, 1, 500, 100, 200, 300, 0, 7};

TEST(JsonMembersWritten, AMemberDescribedAsFieldAndPropertyIsWrittenUnderEachName) {
    // Runtime uses the property names and writes a whole float without a point: 35, not 35.0.
    EXPECT_EQ(
        RuntimeJson::Write(Attributes),
        R"({"Damage":35,"Accuracy":0.8,"Range":120,"Firerate":0.1,"Rarity":1,"Reload":2.5,"Category":1,)"
        R"("Pricew":500,"Pricem1":100,"Pricem2":200,"Pricem3":300,"Display":0,"Currency":7})");
    // Engine uses the field names and keeps the point on floats, while integer members such as
    // rarity have none.
    EXPECT_EQ(
        EngineJson::Write(Attributes),
        R"({"damage":35.0,"accuracy":0.8,"range":120.0,"firerate":0.1,"rarity":1,"reload":2.5,"category":1,)"
        R"("pricew":500,"pricem1":100,"pricem2":200,"pricem3":300,"display":0,"currency":7})");
    // Extended writes all the fields first and then all the properties, so every value appears
    // twice, under names that differ only in the case of the first letter.
    EXPECT_EQ(
        ExtendedJson::Write(Attributes),
        R"({"damage":35.0,"accuracy":0.8,"range":120.0,"firerate":0.1,"rarity":1,"reload":2.5,"category":1,)"
        R"("pricew":500,"pricem1":100,"pricem2":200,"pricem3":300,"display":0,"currency":7,)"
        R"("Damage":35.0,"Accuracy":0.8,"Range":120.0,"Firerate":0.1,"Rarity":1,"Reload":2.5,"Category":1,)"
        R"("Pricew":500,"Pricem1":100,"Pricem2":200,"Pricem3":300,"Display":0,"Currency":7})");
}

TEST(JsonMembersWritten, EachFlavourReadsItsOwnTextBackInFull) {
    EXPECT_TRUE(MembersEqual(RuntimeJson::Read<ItemAttributes>(RuntimeJson::Write(Attributes)), Attributes));
    // This text holds each value twice, and both names match the same member when case is ignored.
    // The repeats are equal, so the result does not depend on which one is kept.
    EXPECT_TRUE(
        MembersEqual(ExtendedJson::Read<ItemAttributes>(ExtendedJson::Write(Attributes)), Attributes));
    EXPECT_TRUE(MembersEqual(EngineJson::Read<ItemAttributes>(EngineJson::Write(Attributes)), Attributes));
    // The extended reader also takes the other two forms, its names matching regardless of case.
    EXPECT_TRUE(MembersEqual(ExtendedJson::Read<ItemAttributes>(RuntimeJson::Write(Attributes)), Attributes));
    EXPECT_TRUE(MembersEqual(ExtendedJson::Read<ItemAttributes>(EngineJson::Write(Attributes)), Attributes));
    // The runtime reader builds ItemAttributes through its constructor, whose parameters match
    // names ignoring case, so it takes the field form too.
    EXPECT_TRUE(MembersEqual(RuntimeJson::Read<ItemAttributes>(EngineJson::Write(Attributes)), Attributes));
}

TEST(JsonNameMatching, ExtendedIgnoresCaseRuntimeAndEngineDoNot) {
    EXPECT_EQ(ExtendedJson::Read<PlayerLives>(R"({"lives":4})").Lives, 4);
    // A name that differs in case counts as absent, which gives 0 and not an error. PlayerLives
    // therefore behaves differently here from ItemAttributes above, whose constructor parameters
    // match regardless of case.
    EXPECT_EQ(RuntimeJson::Read<PlayerLives>(R"({"lives":4})").Lives, 0);
    EXPECT_EQ(RuntimeJson::Read<PlayerLives>(R"({"Lives":4})").Lives, 4);
    EXPECT_EQ(EngineJson::Read<Wallet>(R"({"amount":4})").Amount, 0);
    EXPECT_EQ(EngineJson::Read<Wallet>(R"({"Amount":4})").Amount, 4);
}

TEST(JsonNameMatching, UnknownMembersOfAnyShapeAreSkipped) {
    // Unknown members stand before and after Lives, so skipping a nested value must leave the
    // reader exactly at the next member. The last one, -1.5e300, is beyond the range of a float,
    // yet a skipped number raises no range error.
    const std::string text = R"({"Extra":{"deep":[1,{"x":null},"s"]},"Lives":5,"More":[[]],"Last":-1.5e300})";
    EXPECT_EQ(RuntimeJson::Read<PlayerLives>(text).Lives, 5);
    EXPECT_EQ(ExtendedJson::Read<PlayerLives>(text).Lives, 5);
}

TEST(JsonConstruction, ReadOnlyPropertiesAreFilledOnlyThroughAConstructor) {
    // ItemCustomData is built without arguments: its read-only property cannot be set.
    const auto data = RuntimeJson::Read<ItemCustomData>(RuntimeJson::Write(ItemCustomData{Attributes}));
    // The text does contain the attributes, as they were just written into it, but the result
    // holds the defaults: the value was read past, not stored.
    EXPECT_TRUE(MembersEqual(data.attributes, ItemAttributes{}));
    // ActionExecution has only a constructor taking its members: every one is filled.
    const auto action = RuntimeJson::Read<ActionExecution>(R"({"ObjectType":12,"ID":3,"Val":1})");
    // The number 12 in the text comes back as ObjectIDs::Door.
    EXPECT_EQ(action, (ActionExecution{ObjectIDs::Door, 3, 1}));
}

TEST(JsonConstruction, ConstructorReadsZeroWhatTheTextLacksEngineKeepsTheDefault) {
    // Pins the default first. Without it, the 0 and the 3 expected below would not show which
    // reader left the default alone.
    EXPECT_EQ(StartingLives{}.Lives, 3);
    // The missing Lives is handed to the constructor as 0, which replaces the default of 3.
    EXPECT_EQ(ExtendedJson::Read<StartingLives>("{}").Lives, 0);
    // Engine starts from a default-built record and overwrites only the members found in the text,
    // so the 3 survives.
    EXPECT_EQ(EngineJson::Read<StartingLives>("{}").Lives, 3);
    EXPECT_EQ(EngineJson::Read<StartingLives>(R"({"Lives":1})").Lives, 1);
}

TEST(JsonEnumerations, AreWrittenAndReadAsNumbersByAllThree) {
    const Wallet wallet{CurrencyName::LegendaryShard, 9};
    EXPECT_EQ(RuntimeJson::Write(ActionExecution{ObjectIDs::Door, 3, 0}),
              R"({"ObjectType":12,"ID":3,"Val":0})");
    EXPECT_EQ(ExtendedJson::Write(wallet), R"({"Id":4,"Amount":9})");
    EXPECT_EQ(EngineJson::Write(wallet), R"({"Id":4,"Amount":9})");
    EXPECT_EQ(EngineJson::Read<Wallet>(R"({"Id":4,"Amount":9})").Id, CurrencyName::LegendaryShard);
    // An enum may hold any number of its underlying type, named or not.
    EXPECT_EQ(static_cast<int>(ExtendedJson::Read<Wallet>(R"({"Id":42})").Id), 42);
    // Names are not accepted in place of numbers, even though Gem is a real enumerator of
    // CurrencyName.
    EXPECT_THROW(ExtendedJson::Read<Wallet>(R"({"Id":"Gem"})"), JsonError);
}

TEST(JsonMaps, AreObjectsKeyedByTheKeyTextInRuntimeAndExtended) {
    CurrencyBalances balances;
    // Enum keys become the text of their number: Cube is 0 and Gem is 1, hence the keys "0" and
    // "1" below.
    balances.Balances = {{CurrencyName::Cube, 120}, {CurrencyName::Gem, 5}};
    // This value is itself a JSON text. It is stored as an ordinary string, so its quotes come out
    // escaped and it is not parsed on the way back.
    balances.Data = {{"IsAlreadyUser", R"({"IsAlready":true})"}};
    const std::string text =
        R"({"Balances":{"0":120,"1":5},"Data":{"IsAlreadyUser":"{\"IsAlready\":true}"}})";
    EXPECT_EQ(RuntimeJson::Write(balances), text);
    EXPECT_EQ(ExtendedJson::Write(balances), text);
    const auto back = RuntimeJson::Read<CurrencyBalances>(text);
    EXPECT_EQ(back.Balances, balances.Balances);
    EXPECT_EQ(back.Data, balances.Data);
}

TEST(JsonMaps, AreRefusedByEngineRatherThanDropped) {
    InventoryHolder holder;
    holder.Counts = {{"a", 1}};
    // Refusing keeps the map from vanishing silently out of the written text.
    EXPECT_THROW(EngineJson::Write(holder), JsonError);
    EXPECT_THROW(EngineJson::Read<InventoryHolder>(R"({"Counts":{"a":1}})"), JsonError);
    // The text has no map in it and is still refused: what counts is that the record type has a
    // map member, not what the text contains.
    EXPECT_THROW(EngineJson::Read<InventoryHolder>("{}"), JsonError);
    // The same record is written by Extended, so the refusal belongs to Engine and not to the
    // record.
    EXPECT_EQ(ExtendedJson::Write(holder), R"({"Counts":{"a":1}})");
}

TEST(JsonAbsentValues, AreWrittenAsNullAndReadBackAbsent) {
    // rewards starts as a null pointer and bonus as an empty optional. Both are written as null
    // and not left out, whereas the plain nested record is written in full with its zeros.
    LevelCompletedData completed;
    completed.levelName = "Level1";
    EXPECT_EQ(RuntimeJson::Write(completed),
              R"({"levelName":"Level1","rewards":null,"bonus":null,)"
              R"("levelManagerXPData":{"normalKillCount":0,"killCountScore":0}})");
    completed.rewards = std::make_shared<const std::vector<LevelRewardData>>(
        std::vector<LevelRewardData>{{CurrencyName::Cube, 120}});
    completed.bonus = LevelRewardData{CurrencyName::Gem, 2};
    const std::string text = ExtendedJson::Write(completed);
    EXPECT_EQ(
        text,
        R"({"levelName":"Level1","rewards":[{"reward":0,"amount":120}],"bonus":{"reward":1,"amount":2},)"
        R"("levelManagerXPData":{"normalKillCount":0,"killCountScore":0}})");
    const auto back = ExtendedJson::Read<LevelCompletedData>(text);
    // Asserted and not merely expected, because the next line dereferences the pointer.
    ASSERT_NE(back.rewards, nullptr);
    // Compares the lists themselves: the reader allocates its own, so the two pointers differ.
    EXPECT_EQ(*back.rewards, *completed.rewards);
    EXPECT_EQ(back.bonus, completed.bonus);

    // An explicit null gives an empty pointer or optional again. levelName is missing from this
    // text, which is no error either.
    const auto empty = ExtendedJson::Read<LevelCompletedData>(R"({"rewards":null,"bonus":null})");
    EXPECT_EQ(empty.rewards, nullptr);
    EXPECT_FALSE(empty.bonus.has_value());

    // Engine follows the same rule for a list and a record that may be absent.
    EXPECT_EQ(EngineJson::Write(Loadout{}), R"({"Slots":null,"Purse":null})");
    const auto loadout = EngineJson::Read<Loadout>(R"({"Slots":["AK47"],"Purse":{"Id":1,"Amount":3}})");
    EXPECT_EQ(loadout.Slots, (std::vector<std::string>{"AK47"}));
    ASSERT_NE(loadout.Purse, nullptr);
    EXPECT_EQ(loadout.Purse->Amount, 3);
    EXPECT_EQ(EngineJson::Read<Loadout>(R"({"Slots":null,"Purse":null})").Purse, nullptr);
}

TEST(JsonTopLevel, ListsAndPlainValuesAreTextsOfTheirOwn) {
    EXPECT_EQ(RuntimeJson::Write(std::vector<std::string>{"GunGlock", "AK47"}), R"(["GunGlock","AK47"])");
    EXPECT_EQ(RuntimeJson::Read<std::vector<std::int32_t>>("[1,2,3]"), (std::vector<std::int32_t>{1, 2, 3}));
    // An optional takes null at the top level too, whereas reading null as a plain record is an
    // error.
    EXPECT_EQ(ExtendedJson::Read<std::optional<Key>>("null"), std::nullopt);
    EXPECT_EQ(RuntimeJson::Write(std::string("a\"b\\c\n\x01")), R"("a\"b\\c\n\u0001")");
    // Escapes are decoded to UTF-8, and the two halves of a surrogate pair are joined into one
    // four-byte character.
    EXPECT_EQ(RuntimeJson::Read<std::string>(R"("caf\u00e9 \ud83d\ude00")"), "caf\xc3\xa9 \xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace platform::json::testing

/*
 * Pins down how three JSON serializers differ on the same records: which members they write,
 * whether they mind letter case, and how they treat null, malformed or unsuitable input. Small
 * local records are described to the JSON layer through Describe specialisations, where each
 * member is marked as a field or a property. The runtime serializer writes properties, the engine
 * one writes fields and the extended one writes both, so that marking decides the expected text.
 * One fixture holds the three serializers, and the runtime one also gets an engine log that
 * records what it reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/Services/Serializer/EngineJsonSerializer.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Serializer/RuntimeJsonSerializer.h"
#include "Shared/CurrencyName.h"
#include "Shared/ItemAttributes.h"
#include "Shared/WeaponModifier/WeaponModifier.h"
#include "platform/json/JsonError.h"

using namespace Corvel;
using namespace Corvel::App::Services::Serializer;

namespace corvel::testing::app {
namespace {

struct Mixed {  // one public field, one public property
    int Field = 1;
    int Prop = 2;
};
struct Lives {
    // The member shares its name with the struct, which C++ allows only while the struct declares
    // no constructor of its own.
    int Lives = 0;
};
struct Positional {  // read-only properties, built by its constructor
    std::string Name;
    int Count = 0;
};
// The lists start with content on purpose of the null checks: an empty list after reading shows
// that null replaced the initial value, where an ignored null would leave 7 or x in place.
struct WithList {
    std::vector<int> Items{7};
    std::vector<std::string> Names{"x"};
    Shared::CurrencyName Kind = Shared::CurrencyName::Gem;
};

}  // namespace
}  // namespace corvel::testing::app

namespace S = corvel::testing::app;

// A specialisation has to stand in a namespace that encloses the template's own, and before the
// first use that would instantiate it. That is why the test namespace is closed above and opened
// again below.
template <>
constexpr auto platform::json::Describe<S::Mixed>() {
    return platform::json::Record("Mixed", platform::json::Field("Field", &S::Mixed::Field),
                                  platform::json::Property("Prop", &S::Mixed::Prop));
}
template <>
constexpr auto platform::json::Describe<S::Lives>() {
    return platform::json::Record("Lives", platform::json::Property("Lives", &S::Lives::Lives));
}
template <>
constexpr auto platform::json::Describe<S::Positional>() {
    // BuiltByConstructor changes how reading works: keys are matched to constructor parameters,
    // without regard to case in the runtime flavour, instead of being assigned to members by exact
    // name.
    return platform::json::Record("Positional",
                                  platform::json::ReadOnlyProperty("Name", &S::Positional::Name),
                                  platform::json::ReadOnlyProperty("Count", &S::Positional::Count))
        .BuiltByConstructor();
}
template <>
constexpr auto platform::json::Describe<S::WithList>() {
    // Items is described before Names, but the extended flavour writes fields ahead of properties,
    // so its text begins with Names.
    return platform::json::Record("WithList", platform::json::Property("Items", &S::WithList::Items),
                                  platform::json::Field("Names", &S::WithList::Names),
                                  platform::json::Property("Kind", &S::WithList::Kind));
}

namespace corvel::testing::app {
namespace {

using Domain::Services::Serializer::ISerializer;

class SerializerTest : public ::testing::Test {
protected:
    platform::engine::EngineLog log{100};
    RuntimeJsonSerializer runtime{log};
    ExtendedJsonSerializer extended;
    EngineJsonSerializer engine;
};

TEST_F(SerializerTest, EachFlavourWritesItsMembers) {
    ISerializer* serializers[] = {&runtime, &extended, &engine};
    // Entry i belongs to serializer i in the array above: properties only, both kinds, fields
    // only.
    const char* expected[] = {R"({"Prop":2})", R"({"Field":1,"Prop":2})", R"({"Field":1})"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(serializers[i]->Serialize(Mixed{}), expected[i]);
}

TEST_F(SerializerTest, OnlyTheExtendedFlavourIgnoresLetterCase) {
    EXPECT_EQ(extended.Deserialize<Lives>(R"({"lives":2})").Lives, 2);
    // A key that differs in case is skipped without an error, so the record keeps its initial 0. A
    // misspelt key therefore looks like a missing one.
    EXPECT_EQ(runtime.Deserialize<Lives>(R"({"lives":2})").Lives, 0);
    EXPECT_EQ(runtime.Deserialize<Lives>(R"({"Lives":2})").Lives, 2);
}

TEST_F(SerializerTest, ConstructorRecordsReadBackInFull) {
    const Positional record{"Ann", 4};
    // Positional has properties only and the engine flavour writes fields only, so just these two
    // can bring the record back.
    for (ISerializer* serializer : std::initializer_list<ISerializer*>{&runtime, &extended}) {
        const auto back = serializer->Deserialize<Positional>(serializer->Serialize(record));
        EXPECT_EQ(back.Name, "Ann");
        EXPECT_EQ(back.Count, 4);
    }
}

TEST_F(SerializerTest, ConstructorParametersMatchNamesIgnoringCaseInTheRuntimeFlavour) {
    const auto positional = runtime.Deserialize<Positional>(R"({"name":"Ann","COUNT":4})");
    EXPECT_EQ(positional.Name, "Ann");
    EXPECT_EQ(positional.Count, 4);
    // Only two of the thirteen values are given. Missing constructor arguments are no error, and
    // each key present finds its parameter whatever its case.
    EXPECT_EQ(runtime.Deserialize<Shared::ItemAttributes>(R"({"damage":5,"pRiCeW":7})").damage, 5);
    EXPECT_EQ(runtime.Deserialize<Shared::ItemAttributes>(R"({"damage":5,"pRiCeW":7})").pricew, 7);
    // A record with a parameterless constructor keeps exact matching.
    EXPECT_EQ(runtime.Deserialize<Lives>(R"({"LIVES":2})").Lives, 0);
}

TEST_F(SerializerTest, ItemAttributesInThePropertyAndFieldForms) {
    // The fractions are all exact in binary, so they print briefly and can be compared for
    // equality after a round trip.
    const Shared::ItemAttributes attributes(2000, 0.5f, 40, 0.25f, 2, 2.5f, 1, 300, 10, 20, 30, 1, 0);
    const std::string runtimeText = runtime.Serialize(attributes);
    // The property form uses capitalised names and writes a whole float without a decimal part, as
    // in 2000 and 40.
    EXPECT_EQ(
        runtimeText,
        R"({"Damage":2000,"Accuracy":0.5,"Range":40,"Firerate":0.25,"Rarity":2,"Reload":2.5,"Category":1,)"
        R"("Pricew":300,"Pricem1":10,"Pricem2":20,"Pricem3":30,"Display":1,"Currency":0})");
    const auto back = runtime.Deserialize<Shared::ItemAttributes>(runtimeText);
    EXPECT_EQ(back.pricew, 300);
    EXPECT_EQ(back.reload, 2.5f);

    const std::string engineText = engine.Serialize(attributes);
    // The field form uses the lower-case names and keeps a decimal part on whole floats, 2000.0
    // and 40.0, while integer members such as rarity stay plain. The two texts are not
    // interchangeable byte for byte.
    EXPECT_EQ(
        engineText,
        R"({"damage":2000.0,"accuracy":0.5,"range":40.0,"firerate":0.25,"rarity":2,"reload":2.5,"category":1,)"
        R"("pricew":300,"pricem1":10,"pricem2":20,"pricem3":30,"display":1,"currency":0})");
    EXPECT_EQ(engine.Deserialize<Shared::ItemAttributes>(engineText).pricem3, 30);
    // The catalogue's custom data as the backend keeps it: the lower-case fields.
    EXPECT_EQ(engine.Deserialize<Shared::ItemAttributes>(R"({"damage":12.5,"category":3})").category, 3);
}

TEST_F(SerializerTest, EnumerationsAreNumbersAndOmittedOrNullListsReadEmpty) {
    // Gem is written as its number, 1. Renumbering CurrencyName would change the meaning of text
    // already written.
    EXPECT_EQ(runtime.Serialize(WithList{}), R"({"Items":[7],"Kind":1})");
    EXPECT_EQ(engine.Serialize(WithList{}), R"({"Names":["x"]})");
    EXPECT_EQ(extended.Serialize(WithList{}), R"({"Names":["x"],"Items":[7],"Kind":1})");

    EXPECT_TRUE(runtime.Deserialize<WithList>(R"({"Items":null})").Items.empty());
    EXPECT_TRUE(extended.Deserialize<WithList>(R"({"items":null,"names":null})").Names.empty());
    // Reading takes the number too: 4 becomes LegendaryShard, with the lower-case key accepted by
    // this flavour.
    EXPECT_EQ(extended.Deserialize<WithList>(R"({"kind":4})").Kind, Shared::CurrencyName::LegendaryShard);
}

TEST_F(SerializerTest, TheRuntimeFlavourLogsEveryTextItReads) {
    (void)runtime.Deserialize<Lives>(R"({"Lives":1})");
    // The text is logged before it is parsed, so input that throws still leaves an entry and the
    // count below is 2.
    EXPECT_THROW((void)runtime.Deserialize<Lives>("not json"), platform::json::JsonError);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, R"({"Lives":1})");
    EXPECT_EQ(entries[1].text, "not json");
    (void)extended.Deserialize<Lives>(R"({"Lives":1})");
    // The extended flavour adds nothing to the log, so the count stays at 2.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(SerializerTest, WeaponModifierListAndBadInput) {
    Shared::WeaponModifier modifiers;
    modifiers.Modifiers = {"a", "b"};
    EXPECT_EQ(engine.Serialize(modifiers), R"({"Modifiers":["a","b"]})");
    EXPECT_EQ(engine.Deserialize<Shared::WeaponModifier>(R"({"Modifiers":["c"]})").Modifiers,
              std::vector<std::string>{"c"});
    // A number inside a list of strings is refused, not converted to text.
    EXPECT_THROW((void)engine.Deserialize<Shared::WeaponModifier>(R"({"Modifiers":[1]})"),
                 platform::json::JsonError);
    // Empty input is an error in its own right; it does not give a default record.
    EXPECT_THROW((void)extended.Deserialize<Lives>(""), platform::json::JsonError);
    // A list of records at the top level: the property flavours take it, the engine one refuses.
    EXPECT_EQ(extended.Serialize(std::vector<Lives>{{1}, {2}}), R"([{"Lives":1},{"Lives":2}])");
    EXPECT_THROW((void)engine.Serialize(std::vector<Lives>{{1}}), platform::json::JsonError);
    // A map read whole; a key it lacks is the caller's lookup error.
    const auto map = runtime.Deserialize<std::map<std::string, int>>(R"({"a":1})");
    EXPECT_EQ(map.at("a"), 1);
    EXPECT_THROW((void)map.at("b"), std::out_of_range);
}

}  // namespace
}  // namespace corvel::testing::app

/*
 * Checks how a JSON controller document becomes an AnimatorController, without a world or a
 * running animator. One test fixes the string hash that ids are built on, the next reads a full
 * document and compares parsed values, defaults and lookups. The last two feed in bad documents
 * and check that the error tells what is wrong and where. Documents go through Controller() from
 * the test kit, which parses the text under the name "test.controller.json", so that name is
 * expected in the messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimationTestKit.h"
#include "platform/animation/AnimatorControllerError.h"
#include "platform/animation/StringToHash.h"

namespace platform::animation::testing {
namespace {

TEST(StringToHash, IsFnv1aOfTheNameReadAsSigned) {
    // Hashing no characters leaves the FNV-1a offset basis untouched. 2166136261 is above the
    // largest int, so the cast keeps its bits and gives -2128831035; ids may therefore be
    // negative.
    EXPECT_EQ(StringToHash(""), static_cast<int>(2166136261u));
    // One FNV-1a round: the basis xor 0x61 ('a'), times the 32-bit prime 16777619, cut to 32 bits.
    EXPECT_EQ(StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(StringToHash("Run"), StringToHash(std::string("Run")));
    // The hash does not fold case, so names in documents and in calls must match letter for
    // letter.
    EXPECT_NE(StringToHash("Run"), StringToHash("run"));
    // Compiles only while StringToHash can run in a constant expression, which code that builds
    // ids at compile time relies on.
    static_assert(StringToHash("Attack") == StringToHash("Attack"));
}

// Leaves out keys on purpose so that defaults show: the first layer has no "weight" and the second
// no "defaultState". Fire's events stand out of time order, and the "hash" of Reloading,
// 4000000000, does not fit a signed int. Changing a value here means changing the expectations in
// the test below.
constexpr const char* PlayerController = R"({
  "name": "Player",
  "parameters": [
    {"name": "Attack", "type": "bool"},
    {"name": "Reload", "type": "bool", "default": true},
    {"name": "WeaponSize", "type": "float", "default": 0.5},
    {"name": "State", "type": "int", "default": 3},
    {"name": "Swap", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [{"name": "Run", "length": 0.8, "loop": true},
                {"name": "Idle", "loop": true,
                 "transitions": [{"to": "Run", "conditions": [{"parameter": "State", "mode": "equals", "threshold": 1.9}]}]}]},
    {"name": "Weapon Layer", "weight": 0.25,
     "states": [{"name": "Fire", "hash": 2067508392, "length": 0.3,
                 "events": [{"time": 0.9, "function": "FireAfterEvent"}, {"time": 0.1, "function": "StepSound", "int": 1}],
                 "behaviours": ["Probe"]},
                {"name": "Reloading", "hash": 4000000000, "length": 1.5}]}
  ]
})";

TEST(AnimatorControllerReading, ReadsParametersLayersStatesAndIds) {
    const auto c = Controller(PlayerController);
    EXPECT_EQ(c->Name(), "Player");
    ASSERT_EQ(c->Parameters().size(), 5u);
    EXPECT_EQ(c->Parameters()[1].defaultBool, true);
    EXPECT_FLOAT_EQ(c->Parameters()[2].defaultFloat, 0.5f);
    EXPECT_EQ(c->Parameters()[3].defaultInt, 3);
    EXPECT_EQ(c->Parameters()[4].type, AnimatorControllerParameterType::Trigger);
    // FindParameter answers with the position in Parameters(), counted from 0: Swap is the fifth
    // entry, so 4.
    EXPECT_EQ(c->FindParameter(StringToHash("Swap")), 4);

    ASSERT_EQ(c->Layers().size(), 2u);
    const auto& base = c->Layers()[0];
    // The default state is kept as an index, not a name: Idle is written second, so 1, although
    // Run comes first.
    EXPECT_EQ(base.defaultState, 1);
    EXPECT_FLOAT_EQ(base.defaultWeight, 1.0f);
    // An int threshold is cut toward zero.
    EXPECT_FLOAT_EQ(base.states[1].transitions[0].conditions[0].threshold, 1.0f);

    const auto& weapon = c->Layers()[1];
    EXPECT_FLOAT_EQ(weapon.defaultWeight, 0.25f);
    EXPECT_EQ(weapon.defaultState, 0);  // the first state without "defaultState"
    const auto& fire = weapon.states[0];
    // An explicit "hash" replaces only the short id. The hash of the plain name and that of
    // "Layer.State" are still worked out from the text, so a state with a fixed id can also be
    // found by name.
    EXPECT_EQ(fire.shortNameHash, 2067508392);
    EXPECT_EQ(fire.nameHash, StringToHash("Fire"));
    EXPECT_EQ(fire.fullPathHash, StringToHash("Weapon Layer.Fire"));
    // The unsigned form of a 32-bit id is taken as the same bits.
    EXPECT_EQ(weapon.states[1].shortNameHash, static_cast<int>(4000000000u));
    // Events in time order; arguments typed.
    ASSERT_EQ(fire.events.size(), 2u);
    // StepSound (0.1) is written after FireAfterEvent (0.9) but must come first once read.
    EXPECT_EQ(fire.events[0].functionName, "StepSound");
    EXPECT_EQ(std::any_cast<int>(fire.events[0].argument), 1);
    // No argument key gives an empty any, which differs from an argument of 0 or "".
    EXPECT_FALSE(fire.events[1].argument.has_value());
    EXPECT_EQ(c->FindState(1, 2067508392), 0);
    EXPECT_EQ(c->FindState(1, StringToHash("Fire")), 0);
    // The search stays within the layer asked for: Fire lives in layer 1, so layer 0 answers -1.
    EXPECT_EQ(c->FindState(0, 2067508392), -1);
    EXPECT_EQ(c->FindLayer("Weapon Layer"), 1);
}

// One document to refuse. `json` is a std::string and not a C string because one case carries a
// NUL byte inside its text.
struct BadDocument {
    const char* label;
    std::string json;
    const char* fragment;  // part of the message
};

// Wraps state text in a one-layer document. The text is pasted in as it stands, so `state` may
// hold several objects with commas between them, as the "state twice" case does.
std::string OneState(const std::string& state, const std::string& parameters = "[]") {
    return R"({"parameters": )" + parameters + R"(, "layers": [{"name": "L", "states": [)" + state + "]}]}";
}

TEST(AnimatorControllerReading, RefusesBadDocumentsNamingThePlace) {
    const std::string b =
        R"([{"name": "On", "type": "bool"}, {"name": "N", "type": "int"}, {"name": "F", "type": "float"}])";
    // Each document should break one rule only, since the check looks for that rule's words. The
    // NUL case passes the length 15 (14 visible characters and the NUL), because a string built
    // from the pointer alone would end before the NUL. The hash 4294967296 is 2^32, one more than
    // the largest unsigned 32-bit id.
    const BadDocument cases[] = {
        {"not json", "{", "not valid JSON"},
        {"nul byte", std::string("{\"layers\": []}\0", 15), "NUL byte"},
        {"no layers", "{}", "no \"layers\""},
        {"empty layers", R"({"layers": []})", "at least one layer"},
        {"unknown top key", R"({"layer": []})", "unknown key 'layer'"},
        {"unknown state key", OneState(R"({"name": "A", "lenght": 2})"), "unknown key 'lenght'"},
        {"zero length", OneState(R"({"name": "A", "length": 0})"), "above 0"},
        {"negative speed", OneState(R"({"name": "A", "speed": -1})"), "out of range"},
        {"length not a number", OneState(R"({"name": "A", "length": "1"})"), "expected a number"},
        {"state twice", OneState(R"({"name": "A"}, {"name": "A"})"), "given twice"},
        {"explicit hash collides",
         OneState(R"({"name": "A"}, {"name": "B", "hash": )" + std::to_string(StringToHash("A")) + "}"),
         "same id"},
        {"hash too large", OneState(R"({"name": "A", "hash": 4294967296})"), "out of range"},
        {"hash not whole", OneState(R"({"name": "A", "hash": 1.5})"), "whole number"},
        {"transition to nowhere",
         OneState(R"({"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]})"), "no state 'B'"},
        {"transition without exit time or condition",
         OneState(R"({"name": "A", "transitions": [{"to": "A"}]})"), "exit time or at least one condition"},
        {"condition on unknown parameter",
         OneState(
             R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X", "mode": "if"}]}]})",
             b),
         "no parameter 'X'"},
        {"unknown mode",
         OneState(
             R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "On", "mode": "is"}]}]})",
             b),
         "unknown mode 'is'"},
        {"greater on a bool",
         OneState(
             R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "On", "mode": "greater"}]}]})",
             b),
         "does not apply"},
        {"equals on a float",
         OneState(
             R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "equals"}]}]})",
             b),
         "does not apply"},
        {"if on an int",
         OneState(
             R"({"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "N", "mode": "if"}]}]})",
             b),
         "does not apply"},
        {"speed parameter not a float", OneState(R"({"name": "A", "speedParameter": "N"})", b),
         "must be a float"},
        {"event with two arguments",
         OneState(R"({"name": "A", "events": [{"time": 0.5, "function": "Hit", "int": 1, "string": "x"}]})"),
         "at most one argument"},
        {"event time past the end",
         OneState(R"({"name": "A", "events": [{"time": 1.5, "function": "Hit"}]})"), "out of range"},
        {"event without function", OneState(R"({"name": "A", "events": [{"time": 0.5}]})"),
         "no \"function\""},
        {"unknown parameter type", OneState(R"({"name": "A"})", R"([{"name": "P", "type": "vector"}])"),
         "unknown parameter type"},
        {"parameter twice",
         OneState(R"({"name": "A"})", R"([{"name": "P", "type": "bool"}, {"name": "P", "type": "int"}])"),
         "given twice"},
        {"int default not whole",
         OneState(R"({"name": "A"})", R"([{"name": "P", "type": "int", "default": 0.5}])"), "whole number"},
        {"default state unknown",
         R"({"layers": [{"name": "L", "defaultState": "Z", "states": [{"name": "A"}]}]})", "no state 'Z'"},
        {"weight above 1", R"({"layers": [{"name": "L", "weight": 2, "states": [{"name": "A"}]}]})",
         "out of range"},
        {"layer twice",
         R"({"layers": [{"name": "L", "states": [{"name": "A"}]}, {"name": "L", "states": [{"name": "A"}]}]})",
         "given twice"},
        {"states not an array", R"({"layers": [{"name": "L", "states": {}}]})", "expected an array"},
    };
    // All cases run in one test, and the trace label tells which one failed. An exception of
    // another type is not caught here and ends the whole loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            (void)Controller(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const AnimatorControllerError& e) {
            // Only a fragment is compared, so the wording around it may change without breaking
            // the test.
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.controller.json"), std::string::npos) << e.what();
        }
    }
}

// The faulty duration sits in the second transition of the second state, behind valid neighbours.
// Indices count from 0, so a reader that always reported the first element, or lost an outer
// level, would give a different path.
TEST(AnimatorControllerReading, NamesTheNestedPlaceOfAnError) {
    try {
        (void)Controller(R"({"layers": [{"name": "L", "states": [{"name": "A"},
            {"name": "B", "transitions": [{"to": "A", "hasExitTime": true}, {"to": "A", "duration": -1, "hasExitTime": true}]}]}]})");
        FAIL();
    } catch (const AnimatorControllerError& e) {
        EXPECT_EQ(e.Field(), "layers[0].states[1].transitions[1].duration");
    }
}

}  // namespace
}  // namespace platform::animation::testing

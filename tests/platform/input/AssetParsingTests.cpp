/*
 * Checks how input assets are read from JSON: two real assets must come out as authored, and
 * broken ones must be refused with InputAssetError. The good assets are compared by names, order,
 * counts and lookups, and one is also driven through the keyboard. The broken ones are mostly rows
 * of a table, many built by WithBinding around a single binding, where each row names a part of
 * the message that must appear. The last tests cut a valid asset short, pass extreme values, and
 * load a good asset after a refused one.
 */
#include <gtest/gtest.h>

#include "InputTestKit.h"
#include "platform/input/InputErrors.h"

namespace platform::input::testing {
namespace {

class AssetParsing : public InputTest {};

TEST_F(AssetParsing, TouchControlsReadsItsFourteenActionsAndTwentyOneBindingsAsAuthored) {
    auto asset = LoadFile("TouchControls.json");
    EXPECT_EQ(asset->Name(), "TouchControls");
    ASSERT_EQ(asset->ActionMaps().size(), 1u);
    InputActionMap& map = *asset->ActionMaps()[0];
    EXPECT_EQ(map.Name(), "Touch");
    EXPECT_TRUE(asset->ControlSchemes().empty());

    // The fields an action is compared on. The rows are matched by position, so they have to stay
    // in the order in which the asset lists its actions.
    struct Expect {
        const char* name;
        InputActionType type;
        const char* control;
        // Whether the action picks up a control that is already held when it is enabled; of these
        // rows, only the Value actions have it set.
        bool check;
    };
    const Expect actions[] = {
        {"TouchInput", InputActionType::PassThrough, "", false},
        {"TouchPress", InputActionType::Button, "Button", false},
        {"TouchPosition", InputActionType::PassThrough, "Vector2", false},
        {"SingleTap", InputActionType::Button, "Button", false},
        {"DoubleTap", InputActionType::PassThrough, "Button", false},
        {"BackButton", InputActionType::Button, "Button", false},
        {"PrimaryTouch", InputActionType::PassThrough, "Button", false},
        {"TouchDelta", InputActionType::PassThrough, "", false},
        {"TouchHold", InputActionType::Button, "Button", false},
        {"TouchDrag", InputActionType::Value, "Vector2", true},
        {"Move", InputActionType::Value, "Vector2", true},
        {"Look", InputActionType::Value, "Vector2", true},
        {"ActionButton", InputActionType::Button, "Button", false},
        {"EastButton", InputActionType::Button, "Button", false},
    };
    // Must stop the test on a mismatch, because the loop below indexes the map's actions by the
    // table's size.
    ASSERT_EQ(map.Actions().size(), std::size(actions));
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        SCOPED_TRACE(actions[i].name);
        const InputAction& a = *map.Actions()[i];
        EXPECT_EQ(a.Name(), actions[i].name);
        EXPECT_EQ(a.Type(), actions[i].type);
        EXPECT_EQ(a.ExpectedControlType(), actions[i].control);
        EXPECT_EQ(a.InitialStateCheck(), actions[i].check);
    }

    ASSERT_EQ(map.Bindings().size(), 21u);
    // Bindings are numbered through the whole map in authored order, not per action, so an entry
    // added to the asset shifts this index and those below.
    const InputBinding& hold = map.Bindings()[15];
    EXPECT_EQ(hold.action, "TouchDrag");
    EXPECT_EQ(hold.path, "<Touchscreen>/touch2/delta");
    EXPECT_EQ(hold.interactions, "Hold");
    EXPECT_EQ(hold.processors, "AxisDeadzone");
    EXPECT_EQ(map.Bindings()[2].interactions, "Press(behavior=2)");
    EXPECT_EQ(map.Bindings()[7].interactions, "MultiTap(tapCount=1)");
    // Lookup takes a "Map/Action" path, a bare name in any letter case, or an id. Comparing
    // pointers shows that each form returns the map's own action and not a copy.
    EXPECT_EQ(asset->FindAction("Touch/TouchPress"), map.Actions()[1]);
    EXPECT_EQ(asset->FindAction("doubletap"), map.Actions()[4]);
    EXPECT_EQ(map.FindAction(map.Actions()[3]->Id()), map.Actions()[3]);
}

TEST_F(AssetParsing, PlayerReadsCompositesSchemesAndBindingsOfAbsentDevices) {
    auto asset = LoadFile("Player.json");
    // Passing true makes a missing map throw, so the result can be dereferenced without a null
    // check.
    InputActionMap& map = *asset->FindActionMap("Player", true);
    EXPECT_EQ(map.Actions().size(), 18u);
    EXPECT_EQ(map.Bindings().size(), 45u);
    ASSERT_EQ(asset->ControlSchemes().size(), 5u);
    EXPECT_EQ(asset->FindControlSchemeIndex("Touch"), 2);
    EXPECT_EQ(asset->ControlSchemes()[0].devices.size(), 2u);
    EXPECT_EQ(asset->ControlSchemes()[0].devices[1].devicePath, "<Mouse>");
    EXPECT_EQ(asset->FindControlSchemeIndex("Pen"), -1);

    // Move: stick, the WASD composite (head + 8 parts), XR and joystick: 12 entries.
    EXPECT_EQ(map.FindAction("Move")->Bindings().size(), 12u);
    InputAction* owner = nullptr;
    InputBinding mask;
    // Only the path is filled in, so the search goes by that alone; the action that owns the found
    // binding comes back through the second argument.
    mask.path = "<Gamepad>/dpad/left";
    EXPECT_EQ(asset->FindBinding(mask, &owner), 33);
    EXPECT_EQ(owner, map.FindAction("WeaponCycle"));

    // The XR and joystick bindings are kept, and the action still works from the keyboard.
    asset->Enable();
    rec.Watch(*map.FindAction("Move"));
    keyboard.QueueKey(Key::W, true);
    keyboard.QueueKey(Key::D, true);
    Step();
    const glm::vec2 move = map.FindAction("Move")->ReadValue<glm::vec2>();
    // W and D together point to (1, 1), and the composite scales that to length 1: 1 / sqrt(2) is
    // about 0.7071 on each axis, so a diagonal is no stronger than a straight push.
    EXPECT_NEAR(move.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(move.y, 0.70710677f, 1e-6f);
}

TEST_F(AssetParsing, LookupsThatFindNothingThrowOnlyWhenAsked) {
    auto asset = LoadFile("Player.json");
    EXPECT_EQ(asset->FindAction("Teleport"), nullptr);
    // The optional second argument turns the null result into an exception; without it, a missing
    // name is an ordinary outcome that the caller has to check for.
    EXPECT_THROW(asset->FindAction("Teleport", true), InputNotFoundError);
    EXPECT_THROW(asset->FindActionMap("Vehicle", true), InputNotFoundError);
    EXPECT_THROW(asset->ActionMaps()[0]->FindAction("Teleport", true), InputNotFoundError);
}

// One asset that must be refused, along with the text expected in the error.
struct BadAsset {
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char* what;
    // A std::string and not a pointer, since many rows build their text with WithBinding and the
    // temporary would be gone by the time the test runs.
    std::string json;
    const char* message;  // a part of the error's text
};

// Wraps binding text in an otherwise valid asset with one map "M". The text is pasted in
// unchecked, so it can hold several objects separated by commas, and the default action "A" gives
// bindings a name to refer to.
std::string WithBinding(const std::string& binding,
                        const std::string& action = R"J({"name": "A", "type": "Button"})J") {
    // The closing text ends, in order, the bindings array, the map, the maps array and the root
    // object.
    return R"J({"maps": [{"name": "M", "actions": [)J" + action + R"J(], "bindings": [)J" + binding + "]}]}";
}

class MalformedAsset : public InputTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(MalformedAsset, IsRefusedWithAnErrorThatSaysWhere) {
    // A plain try block instead of EXPECT_THROW, because the message has to be searched as well.
    // An exception of another type isn't caught here, and gtest reports it as a failure.
    try {
        Load(GetParam().json);
        FAIL() << "accepted";
    } catch (const InputAssetError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Each row has its own fault, roughly in order from the JSON itself, through maps, actions and
// interactions, to bindings and schemes. Some faults depend on context: "M" and "m" clash because
// map names ignore case, tapCount is valid for MultiTap but not for Hold, and behavior=3 is out of
// range although the touch asset uses 2. A new row needs message text narrow enough that another
// error can't satisfy it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedAsset,
    ::testing::Values(
        BadAsset{"NotJson", R"J({"maps": [)J", "not valid JSON"}, BadAsset{"Empty", "", "not valid JSON"},
        BadAsset{"RootArray", "[]", "JSON object"},
        BadAsset{"NoMaps", R"J({"name": "X"})J", "needs \"maps\""},
        BadAsset{"MapsNotArray", R"J({"maps": {}})J", "must be an array"},
        BadAsset{"MapWithoutName", R"J({"maps": [{"actions": []}]})J", "needs \"name\""},
        BadAsset{"TwoMapsOfOneName", R"J({"maps": [{"name": "M"}, {"name": "m"}]})J", "a second map"},
        BadAsset{"ActionWithoutType", R"J({"maps": [{"name": "M", "actions": [{"name": "A"}]}]})J",
                 "needs \"type\""},
        BadAsset{"UnknownType",
                 R"J({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Trigger"}]}]})J",
                 "unknown action type 'Trigger'"},
        BadAsset{
            "TwoActionsOfOneName",
            R"J({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button"}, {"name": "A", "type": "Value"}]}]})J",
            "a second action"},
        BadAsset{"NameNotText", R"J({"maps": [{"name": 5}]})J", "must be a string"},
        BadAsset{"FlagNotBool",
                 WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "isComposite": "no"})J"),
                 "must be true or false"},
        BadAsset{"UnknownInteraction",
                 WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "SlowTap"})J"),
                 "unknown interaction 'SlowTap'"},
        BadAsset{
            "PressBehaviourOutOfRange",
            WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "Press(behavior=3)"})J"),
            "behavior"},
        BadAsset{"ZeroTapCount",
                 WithBinding(
                     R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "MultiTap(tapCount=0)"})J"),
                 "tapCount"},
        BadAsset{"DurationNotNumber",
                 WithBinding(
                     R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "Hold(duration=long)"})J"),
                 "'long'"},
        BadAsset{
            "NegativeDuration",
            WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "Hold(duration=-1)"})J"),
            "0 or more"},
        BadAsset{
            "ParameterOfAnotherInteraction",
            WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "Hold(tapCount=2)"})J"),
            "Hold has no parameter 'tapCount'"},
        BadAsset{
            "UnbalancedParentheses",
            WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "interactions": "Hold(duration=1"})J"),
            "unbalanced"},
        BadAsset{"UnknownProcessor",
                 WithBinding(R"J({"path": "<Keyboard>/a", "action": "A", "processors": "Invert"})J"),
                 "unknown processor 'Invert'"},
        BadAsset{
            "DeadzoneMinAboveMax",
            WithBinding(
                R"J({"path": "<Keyboard>/a", "action": "A", "processors": "StickDeadzone(min=0.9,max=0.2)"})J"),
            "max above min"},
        BadAsset{
            "ActionLevelInteraction",
            R"J({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "interactions": "Wiggle"}]}]})J",
            "unknown interaction 'Wiggle'"},
        BadAsset{"BindingToMissingAction", WithBinding(R"J({"path": "<Keyboard>/a", "action": "Jump"})J"),
                 "names action 'Jump'"},
        BadAsset{"BindingWithoutAction", WithBinding(R"J({"path": "<Keyboard>/a"})J"), "names no action"},
        BadAsset{"MisspelledControl", WithBinding(R"J({"path": "<Gamepad>/leftStik", "action": "A"})J"),
                 "names no control"},
        BadAsset{"PathWithoutDevice", WithBinding(R"J({"path": "Keyboard/a", "action": "A"})J"),
                 "angle brackets"},
        BadAsset{"PartWithoutComposite",
                 WithBinding(
                     R"J({"name": "up", "path": "<Keyboard>/w", "action": "A", "isPartOfComposite": true})J"),
                 "no composite before it"},
        BadAsset{"UnknownPartName",
                 WithBinding(R"J({"name": "WASD", "path": "2DVector", "action": "A", "isComposite": true},
                               {"name": "forward", "path": "<Keyboard>/w", "action": "A", "isPartOfComposite": true})J"),
                 "no part 'forward'"},
        BadAsset{"UnknownComposite",
                 WithBinding(R"J({"path": "3DVector", "action": "A", "isComposite": true})J"),
                 "unknown composite"},
        BadAsset{"IdTwice", WithBinding(R"J({"id": "x", "path": "<Keyboard>/a", "action": "A"},
                                          {"id": "x", "path": "<Keyboard>/b", "action": "A"})J"),
                 "id 'x' is used twice"},
        BadAsset{"SchemeDeviceWithoutPath",
                 R"J({"maps": [], "controlSchemes": [{"name": "Pad", "devices": [{"isOptional": false}]}]})J",
                 "devicePath"}),
    [](const ::testing::TestParamInfo<BadAsset>& info) { return std::string(info.param.what); });

TEST_F(AssetParsing, EveryCutOfAnAssetIsRefusedCleanly) {
    const std::string text = ReadAsset("TouchControls.json");
    // The last brace closes the root object, so any text cut before it is incomplete JSON,
    // whichever token the cut falls in.
    const std::size_t end = text.find_last_of('}');
    // Goes in steps of three characters to limit the number of loads, starting with the empty
    // text.
    for (std::size_t length = 0; length < end; length += 3) {
        SCOPED_TRACE(length);
        EXPECT_THROW(Load(text.substr(0, length)), InputAssetError);
    }
}

TEST_F(AssetParsing, DeeplyNestedOrOversizedValuesAreRefusedWithoutHarm) {
    // 100000 nested arrays, where an id should be a string. A parser that recurses once per level
    // without a limit could run out of stack before it reported anything.
    const std::string deep =
        R"J({"maps": [{"name": "M", "id": )J" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    EXPECT_THROW(Load(deep), InputAssetError);
    // 1e400 is above the largest double, about 1.8e308, so it can't be read as a finite duration.
    EXPECT_THROW(Load(OneAction("Button", {"<Keyboard>/a"}, "Hold(duration=1e400)")), InputAssetError);
    // The count must be a whole number; 2.5 has to be refused rather than cut down to 2.
    EXPECT_THROW(Load(OneAction("Button", {"<Keyboard>/a"}, "MultiTap(tapCount=2.5)")), InputAssetError);
    // A path of 5000 opening brackets, none of them closed, which must end in the usual error like
    // any other bad path.
    EXPECT_THROW(Load(OneAction("Button", {std::string(5000, '<')})), InputAssetError);
}

TEST_F(AssetParsing, AFailedReadLeavesNothingRegistered) {
    // A refused asset must not leave half-made actions reacting to input.
    EXPECT_THROW(Load(WithBinding(
                     R"J({"path": "<Keyboard>/space", "action": "A"}, {"path": "<Bad>", "action": "B"})J")),
                 InputAssetError);
    // Binds the same key again in a sound asset, which must load and work normally after the
    // refusal.
    auto good = Load(OneAction("Button", {"<Keyboard>/space"}));
    good->Enable();
    rec.WatchAll(*good);
    keyboard.QueueKey(Key::Space, true);
    Step();
    // One press gives exactly one pair of calls, with no extra ones before or after it.
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"A:Started", "A:Performed"}));
}

}  // namespace
}  // namespace platform::input::testing

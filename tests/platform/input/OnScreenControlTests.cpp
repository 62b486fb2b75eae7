/*
 * Sends pointer events straight to the on-screen stick and button and follows them to the actions
 * of an authored asset. A component turns the event into a write to its gamepad path, world.Step
 * lets the input system apply it, and the asset's bindings then call the recorder. Knob, origin
 * and held state change at once, while action values and callbacks need the step. The last test
 * covers the registry entries through which the components' fields are found by name.
 */
#include <gtest/gtest.h>

#include "InputTestKit.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/InputComponents.h"
#include "platform/input/InputErrors.h"
#include "platform/input/OnScreenButton.h"
#include "platform/input/OnScreenStick.h"

namespace platform::input::testing {
namespace {

using Names = std::vector<std::string>;

ui::PointerEventData At(glm::vec2 position, int pointerId = 0) {
    ui::PointerEventData e;
    e.pointerId = pointerId;
    e.position = position;
    // The press point is always the event's own position, even for a drag. A stick can therefore
    // not take its anchor from a drag event made here; it has to remember the one from
    // OnPointerDown.
    e.pressPosition = position;
    return e;
}

class OnScreenControls : public ::testing::Test {
protected:
    void SetUp() override {
        asset = InputActionAsset::FromJson(ReadAsset("TouchControls.json"), Input());
        asset->Enable();
        rec.WatchAll(*asset);
    }
    InputSystem& Input() { return world->Module<InputSystem>(); }
    // Declared before the asset, so the input system the asset is loaded into is destroyed after
    // it.
    engine::testing::TestWorld world;
    std::unique_ptr<InputActionAsset> asset;
    Recorder rec;
};

TEST_F(OnScreenControls, AStickWritesItsClampedDragOffsetToItsGamepadPath) {
    auto& stick = world.Add<OnScreenStick>("Stick");
    stick.movementRange = 100;
    stick.origin = {200, 200};
    // Away from the origin on purpose: with the default behaviour the offset counts from this
    // point and not from (200, 200).
    auto down = At({300, 300});
    stick.OnPointerDown(down);
    world.Step();
    EXPECT_TRUE(rec.calls.empty()) << "the first write is (0, 0): the press point is the anchor";
    // The offset from the anchor is (60, 80), of length 100, so it just fits the range. Divided by
    // 100 it gives (0.6, 0.8).
    auto drag = At({360, 380});
    stick.OnDrag(drag);
    EXPECT_EQ(stick.KnobOffset(), glm::vec2(60, 80));
    world.Step();
    EXPECT_EQ(rec.NamesOf("Move"), (Names{"Started", "Performed"}));
    EXPECT_EQ(asset->FindAction("Move")->ReadValue<glm::vec2>(), glm::vec2(0.6f, 0.8f));
    // An offset of (300, 0) is cut to length 100, which gives the full value (1, 0).
    auto far = At({600, 300});
    stick.OnDrag(far);
    world.Step();
    EXPECT_EQ(stick.KnobOffset(), glm::vec2(100, 0)) << "clamped to the movement range";
    EXPECT_EQ(asset->FindAction("Move")->ReadValue<glm::vec2>(), glm::vec2(1, 0));
    EXPECT_EQ(stick.Origin(), glm::vec2(200, 200));
    auto other = At({0, 0}, 5);
    stick.OnDrag(other);  // another finger
    EXPECT_EQ(stick.KnobOffset(), glm::vec2(100, 0));
    // Letting go centres the knob and writes zero, which cancels Move.
    stick.OnPointerUp(far);
    world.Step();
    EXPECT_EQ(rec.NamesOf("Move"), (Names{"Started", "Performed", "Performed", "Canceled"}));
    EXPECT_EQ(stick.KnobOffset(), glm::vec2(0));
}

TEST_F(OnScreenControls, AStickAnchorsAtItsCentreOrFollowsThePressAsAuthored) {
    auto& fixed = world.Add<OnScreenStick>("Fixed");
    fixed.behaviour = StickBehaviour::ExactPositionWithStaticOrigin;
    fixed.controlPath = "<Gamepad>/rightStick";
    fixed.origin = {100, 100};
    fixed.movementRange = 50;
    // 25 units right of the centre with a range of 50 gives 0.5 from the press alone, without a
    // drag.
    auto e = At({125, 100});
    fixed.OnPointerDown(e);
    world.Step();
    EXPECT_EQ(asset->FindAction("Look")->ReadValue<glm::vec2>(), glm::vec2(0.5f, 0))
        << "counts from the centre at once";

    auto& floating = world.Add<OnScreenStick>("Floating");
    floating.behaviour = StickBehaviour::ExactPositionWithDynamicOrigin;
    floating.origin = {100, 100};
    // The origin jumps to the press point, so the knob starts at zero wherever the finger lands.
    auto f = At({400, 50}, 2);
    floating.OnPointerDown(f);
    EXPECT_EQ(floating.Origin(), glm::vec2(400, 50));
    EXPECT_EQ(floating.KnobOffset(), glm::vec2(0));
    floating.GetGameObject().SetActive(false);  // disabling while held lets go
    EXPECT_FALSE(floating.IsHeld());
}

TEST_F(OnScreenControls, AButtonPressesItsControlAndReleasesItWhenLiftedOrDisabled) {
    auto& button = world.Add<OnScreenButton>("Fire");
    button.controlPath = "<Gamepad>/buttonSouth";
    auto e = At({10, 10}, 1);
    button.OnPointerDown(e);
    world.Step();
    EXPECT_EQ(rec.NamesOf("ActionButton"), (Names{"Started", "Performed"}));
    button.OnPointerUp(e);
    world.Step();
    EXPECT_EQ(rec.NamesOf("ActionButton"), (Names{"Started", "Performed", "Canceled"}));
    button.OnPointerDown(e);
    // The press and the release caused by disabling both fall before the step, and the control
    // must end up released.
    button.SetEnabled(false);
    world.Step();
    EXPECT_FALSE(Input().GetGamepad().Button(GamepadButton::South).IsPressed());

    auto& bad = world.Add<OnScreenButton>("Bad");
    bad.controlPath = "<Gamepad>/leftStick";
    // A button cannot write its value to a stick. The press throws and must leave the component
    // not held, or it would later release something it never pressed.
    EXPECT_THROW(bad.OnPointerDown(e), InputError);
    EXPECT_FALSE(bad.IsHeld());
}

TEST_F(OnScreenControls, TheComponentsAreRegisteredWithTheirAuthoredFields) {
    engine::ComponentRegistry& registry = world->Registry();
    RegisterInputComponents(registry);
    const auto* stick = registry.Find("OnScreenStick");
    ASSERT_NE(stick, nullptr);
    // Fields are looked up by these exact strings, so renaming one in the registration breaks
    // whatever refers to it by name.
    for (const char* field : {"controlPath", "movementRange", "behaviour", "origin"})
        EXPECT_NE(stick->FindField(field), nullptr) << field;
    ASSERT_NE(registry.Find("OnScreenButton"), nullptr);
    EXPECT_NE(registry.Find("OnScreenButton")->FindField("controlPath"), nullptr);
}

}  // namespace
}  // namespace platform::input::testing

/*
 * Queues input on the fixture's virtual devices, steps the loop and reads the controls back. A
 * queued event changes nothing until the next Step applies it, so the tests alternate between
 * queueing and stepping, and the per-frame edges, deltas and taps are checked again one empty
 * frame later. Refused input is the exception: it throws from the queueing call itself, before any
 * frame runs. Some tests also enable an asset and watch its actions through the recorder, to show
 * how control changes, binding masks and device lists reach the callbacks.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "InputTestKit.h"
#include "platform/input/InputErrors.h"

namespace platform::input::testing {
namespace {

using Names = std::vector<std::string>;

class Devices : public InputTest {};

TEST_F(Devices, AKeyIsPressedThisFrameOnlyInTheFrameThatAppliedIt) {
    InputControl x = keyboard.Key(Key::X);
    EXPECT_EQ(x.Path(), "<Keyboard>/x");
    // The event is only pending here; x still reads as up until Step applies it.
    keyboard.QueueKey(Key::X, true);
    EXPECT_FALSE(x.IsPressed());
    Step();
    EXPECT_TRUE(x.WasPressedThisFrame());
    EXPECT_TRUE(x.IsPressed());
    EXPECT_TRUE(keyboard.AnyKey().IsPressed());
    // A frame without events drops the pressed-this-frame edge but keeps the key held, since no
    // release was queued.
    Step();
    EXPECT_FALSE(x.WasPressedThisFrame());
    EXPECT_TRUE(x.IsPressed());
    keyboard.QueueKey(Key::X, false);
    Step();
    EXPECT_TRUE(x.WasReleasedThisFrame());
    EXPECT_FALSE(keyboard.AnyKey().IsPressed());

    // Down and up within one frame: both show, and the key is not held.
    keyboard.QueueKey(Key::Space, true);
    keyboard.QueueKey(Key::Space, false);
    Step();
    EXPECT_TRUE(keyboard.Key(Key::Space).WasPressedThisFrame());
    EXPECT_TRUE(keyboard.Key(Key::Space).WasReleasedThisFrame());
    EXPECT_FALSE(keyboard.Key(Key::Space).IsPressed());
}

TEST_F(Devices, EitherShiftKeyPressesShift) {
    auto asset = LoadFile("Player.json");
    asset->Enable();
    rec.Watch(*asset->FindAction("Run"));
    // Only the right key goes down, so both the combined shift control and the Run action have to
    // react to either side.
    keyboard.QueueKey(Key::RightShift, true);
    Step();
    EXPECT_TRUE(input.FindControl("<Keyboard>/shift").IsPressed());
    EXPECT_EQ(rec.NamesOf("Run"), (Names{"Started", "Performed"}));
}

TEST_F(Devices, DeltasAddUpWithinAFrameAndReturnToZeroInTheNext) {
    mouse.QueuePosition({100, 100});
    Step();
    // The first step put the pointer at (100, 100). These moves add (10, 0) and (5, -10), and the
    // explicit delta adds (1, 1), which makes (16, -9). The explicit delta does not move the
    // position, which stays at (115, 90).
    mouse.QueuePosition({110, 100});
    mouse.QueuePosition({115, 90});
    mouse.QueueDelta({1, 1});
    Step();
    EXPECT_EQ(mouse.Delta().ReadVector2(), glm::vec2(16, -9));
    EXPECT_EQ(mouse.Position().ReadVector2(), glm::vec2(115, 90));
    Step();
    EXPECT_EQ(mouse.Delta().ReadVector2(), glm::vec2(0, 0));
    // A control of two axes has no single float to give, so the wrong read type throws instead of
    // picking an axis.
    EXPECT_THROW(mouse.Delta().ReadFloat(), InputValueTypeError);
}

TEST_F(Devices, ThePrimaryTouchIsTheFirstFingerAndStaysItUntilItLifts) {
    touch.QueueBegin(11, {10, 10});
    touch.QueueBegin(22, {200, 200});
    Step();
    EXPECT_EQ(touch.PrimaryTouch().TouchId(), 11);
    EXPECT_EQ(touch.Touch(1).TouchId(), 22);
    EXPECT_EQ(touch.Touch(1).Position().ReadVector2(), glm::vec2(200, 200));
    touch.QueueMove(22, {210, 200});
    Step();
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(10, 10));
    EXPECT_EQ(touch.Touch(1).Delta().ReadVector2(), glm::vec2(10, 0));
    // The primary touch keeps its last state after lifting: phase Ended and the final point (12,
    // 10), even while finger 22 goes on moving.
    touch.QueueEnd(11, {12, 10});
    Step();
    EXPECT_FALSE(touch.PrimaryTouch().IsInProgress());
    EXPECT_EQ(touch.PrimaryTouch().Phase(), TouchPhase::Ended);
    touch.QueueMove(22, {220, 200});
    Step();
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(12, 10))
        << "the other finger does not take over";
    // With finger 22 lifted no finger is left down, so finger 33 becomes primary although it
    // begins in the same frame. Events are applied in the order they were queued.
    touch.QueueEnd(22, {220, 200});
    touch.QueueBegin(33, {50, 50});
    Step();
    EXPECT_EQ(touch.PrimaryTouch().TouchId(), 33);
    EXPECT_EQ(touch.PrimaryTouch().StartPosition().ReadVector2(), glm::vec2(50, 50));
    // Valid slots run from 0 to MaxTouches - 1, so MaxTouches itself is the first index out of
    // range.
    EXPECT_THROW(touch.Touch(Touchscreen::MaxTouches), std::out_of_range);
}

TEST_F(Devices, TouchesBeyondTheSlotsAndUnknownIdsAreIgnored) {
    // One touch more than there are slots: the last id, 100 + MaxTouches, finds none free and is
    // dropped without disturbing the others.
    for (int i = 0; i < Touchscreen::MaxTouches + 1; ++i)
        touch.QueueBegin(100 + i, {float(i), 0});
    // Ids that never began are skipped without an error, so a stray move or end cannot claim a
    // slot.
    touch.QueueMove(999, {5, 5});
    touch.QueueEnd(998, {5, 5});
    Step();
    for (int s = 0; s < Touchscreen::MaxTouches; ++s)
        EXPECT_EQ(touch.Touch(s).TouchId(), 100 + s);
    touch.QueueEnd(100, {0, 0});
    touch.QueueBegin(200, {7, 7});
    Step();
    EXPECT_EQ(touch.Touch(0).TouchId(), 200) << "a freed slot takes the next touch";
}

TEST_F(Devices, ATouchThatMovesOrLastsTooLongIsNoTap) {
    // The first case is short and still, so it taps. The second moves 10 units and the third lasts
    // 0.3 s, and either one alone is enough to rule the tap out.
    struct Case {
        double seconds;
        glm::vec2 end;
        bool tap;
    };
    for (const Case& c :
         {Case{0.1, {100, 100}, true}, Case{0.1, {110, 100}, false}, Case{0.3, {100, 100}, false}}) {
        touch.QueueBegin(1, {100, 100});
        Step();
        // The Step that applies the end adds one more dt, so subtracting it here makes press to
        // release last c.seconds: for 0.1 s at 1/60, five frames here and one below.
        RunFor(c.seconds - dt);
        touch.QueueEnd(1, c.end);
        Step();
        EXPECT_EQ(touch.PrimaryTouch().Tap().IsPressed(), c.tap) << c.seconds;
        Step();
        EXPECT_FALSE(touch.PrimaryTouch().Tap().IsPressed()) << "a tap lasts one frame";
        // Every case reuses finger 1, so a second of idle frames keeps one case from following
        // closely on the one before.
        RunFor(1.0);
    }
}

TEST_F(Devices, TouchSimulationTurnsTheMouseIntoAPrimaryTouchAndReportsPointers) {
    input.SetTouchSimulation(true);
    mouse.QueuePosition({30, 40});
    mouse.QueueButton(MouseButton::Left, true);
    Step();
    EXPECT_TRUE(touch.PrimaryTouch().IsInProgress());
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(30, 40));
    mouse.QueuePosition({35, 40});
    Step();
    EXPECT_EQ(touch.PrimaryTouch().Delta().ReadVector2(), glm::vec2(5, 0));
    // The single mouse move is reported under two pointer ids, -1 first and 0 second, because the
    // simulated touch moves along with the mouse.
    const auto& changes = input.PointerChangesThisFrame();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].pointerId, -1);
    EXPECT_EQ(changes[1].pointerId, 0);
    EXPECT_EQ(changes[1].kind, PointerChange::Kind::Move);
    // Only the simulated touch ends. The real left button was never released, so the mouse still
    // reports it held.
    input.SetTouchSimulation(false);
    Step();
    EXPECT_FALSE(touch.PrimaryTouch().IsInProgress()) << "turning it off ends the simulated touch";
    EXPECT_TRUE(mouse.LeftButton().IsPressed());
}

TEST_F(Devices, WritesByPathRefuseWhatNoControlTakes) {
    // The refusals cover a name no control has, the derived anyKey, a float for a stick, a vector
    // for a button and a part of the primary touch. All of them throw at the call, so no Step is
    // needed to see them.
    EXPECT_THROW(input.QueueValue("<Gamepad>/nothing", 1.0f), InputError);
    EXPECT_THROW(input.QueueValue("<Keyboard>/anyKey", 1.0f), InputError);
    EXPECT_THROW(input.QueueValue("<Gamepad>/leftStick", 1.0f), InputError);
    EXPECT_THROW(input.QueueValue("<Gamepad>/buttonSouth", glm::vec2(1, 0)), InputError);
    EXPECT_THROW(input.QueueValue("<Touchscreen>/primaryTouch/press", 1.0f), InputError);
    // Device and control names in a path match whatever their letter case.
    input.QueueValue("<GAMEPAD>/ButtonSouth", 1.0f);
    Step();
    EXPECT_TRUE(pad.Button(GamepadButton::South).IsPressed());
    // Looking up an absent device gives an invalid control rather than an exception, unlike
    // queueing to one.
    EXPECT_FALSE(input.FindControl("<Joystick>/stick").IsValid());
}

TEST_F(Devices, ValuesNoControlCanHoldAreRefusedAtTheFeed) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(pad.QueueStick(GamepadStick::Left, {nan, 0}), InputError);
    EXPECT_THROW(pad.QueueTrigger(GamepadTrigger::Right, inf), InputError);
    EXPECT_THROW(touch.QueueBegin(1, {0, nan}), InputError);
    EXPECT_THROW(mouse.QueuePosition({inf, 0}), InputError);
    EXPECT_THROW(input.QueueValue("<Gamepad>/buttonSouth", nan), InputError);
    EXPECT_THROW(keyboard.QueueKey(static_cast<Key>(250), true), std::out_of_range);
    EXPECT_THROW(pad.Button(static_cast<GamepadButton>(99)), std::out_of_range);
    EXPECT_THROW(mouse.QueueButton(static_cast<MouseButton>(7), true), std::out_of_range);
    // An unknown phase is accepted by the call, unlike the bad enum values above, but it must not
    // start a touch when the frame applies it.
    touch.QueueTouch(1, static_cast<TouchPhase>(77), {1, 1});
    Step();
    EXPECT_FALSE(touch.PrimaryTouch().IsInProgress());

    InputSettings bad;
    bad.defaultButtonPressPoint = 0.0f;
    EXPECT_THROW(input.SetSettings(bad), InputError);
    // Each case starts again from the defaults, so that its one bad field is the only reason for
    // the refusal.
    bad = {};
    bad.defaultHoldTime = -1.0f;
    EXPECT_THROW(input.SetSettings(bad), InputError);
    bad = {};
    bad.defaultDeadzoneMin = 0.95f;
    EXPECT_THROW(input.SetSettings(bad), InputError);
    EXPECT_EQ(input.Settings().defaultHoldTime, 0.4f) << "a refused change keeps the old settings";
}

TEST_F(Devices, TheDpadIsMadeOfItsFourDirections) {
    auto asset = LoadFile("Player.json");
    asset->Enable();
    InputAction& cycle = *asset->FindAction("WeaponCycle");
    pad.QueueButton(GamepadButton::DpadUp, true);
    Step();
    EXPECT_EQ(pad.Dpad().ReadVector2(), glm::vec2(0, 1));
    EXPECT_EQ(cycle.ReadValue<glm::vec2>(), glm::vec2(0, 1));
    // Writing the vector sets all four directions: left goes down and up, still held from the
    // first step, is released without an event of its own.
    input.QueueValue("<Gamepad>/dpad", glm::vec2(-1, 0));
    Step();
    EXPECT_TRUE(pad.Button(GamepadButton::DpadLeft).IsPressed());
    EXPECT_FALSE(pad.Button(GamepadButton::DpadUp).IsPressed());
    EXPECT_EQ(cycle.ReadValue<glm::vec2>(), glm::vec2(-1, 0));
}

TEST_F(Devices, ABindingMaskOrDeviceListLeavesOtherControlsUnbound) {
    auto asset = LoadFile("Player.json");
    asset->Enable();
    rec.Watch(*asset->FindAction("Jump"));
    keyboard.QueueKey(Key::Space, true);
    Step();
    ASSERT_EQ(rec.NamesOf("Jump"), (Names{"Started", "Performed"}));
    rec.Clear();
    InputBinding mask;
    mask.groups = "Gamepad";
    // The cancel arrives inside this call, with no Step between, because Space was still held when
    // its binding was masked out.
    asset->SetBindingMask(mask);
    EXPECT_EQ(rec.NamesOf("Jump"), (Names{"Canceled"})) << "re-binding cancels what was in progress";
    rec.Clear();
    // Released and pressed again in separate frames, so the silence that follows is about a fresh
    // press and not a key that was already down.
    keyboard.QueueKey(Key::Space, false);
    Step();
    keyboard.QueueKey(Key::Space, true);
    Step();
    EXPECT_TRUE(rec.calls.empty());
    pad.QueueButton(GamepadButton::South, true);
    Step();
    EXPECT_EQ(rec.NamesOf("Jump"), (Names{"Started", "Performed"}));

    asset->SetBindingMask(std::nullopt);
    asset->SetDevices(std::vector<DeviceKind>{DeviceKind::Keyboard});
    // South is still held while the mask and the devices change, so the re-binding may record
    // calls of its own. Clearing afterwards leaves only what the gamepad does from here on.
    rec.Clear();
    pad.QueueButton(GamepadButton::South, false);
    Step();
    pad.QueueButton(GamepadButton::South, true);
    Step();
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Devices, AnAssetOutlivingItsInputSystemFailsClearly) {
    // A second system on the same loop, so that it can be destroyed while the fixture's own input
    // lives on.
    auto system = std::make_unique<InputSystem>(loop);
    auto asset = InputActionAsset::FromJson(OneAction("Button", {"<Keyboard>/space"}), *system);
    asset->Enable();
    system.reset();
    // Disabling is allowed without a system, so cleanup code need not know which of the two went
    // first; enabling needs one and throws.
    EXPECT_NO_THROW(asset->Disable());
    EXPECT_THROW(asset->Enable(), InputError);
    // The loop has to keep running once one of its systems is gone.
    Step();
}

}  // namespace
}  // namespace platform::input::testing

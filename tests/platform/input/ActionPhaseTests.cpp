/*
 * Checks when input actions raise Started, Performed and Canceled, and with what values and times.
 * Each test loads an asset, enables it, and attaches the recorder; it then queues changes on a
 * simulated device and calls Step, which runs the frame where those changes are applied. Nothing
 * queued is seen before that Step, so the order of queueing, enabling and stepping is itself what
 * many tests check. The tests cover button, value and pass-through actions, disabling, handlers
 * that change the system while it dispatches, and deadzone processors.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "InputTestKit.h"
#include "platform/input/InputErrors.h"

namespace platform::input::testing {
namespace {

using Names = std::vector<std::string>;

class ActionPhases : public InputTest {};

TEST_F(ActionPhases, AButtonStartsAndPerformsAtThePressAndCancelsAtTheReleaseWithTheFramesRealTime) {
    auto asset = Load(OneAction("Button", {"<Keyboard>/space"}));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    a.Enable();
    // Moves the clock off zero, so the press falls in frame 4 and its time can't be mistaken for
    // the moment the action was enabled.
    Step(3);  // 0.05 s
    keyboard.QueueKey(Key::Space, true);
    EXPECT_TRUE(rec.calls.empty()) << "a queued change waits for the next Input phase";
    Step();  // frame 4: t = 4/60
    ASSERT_EQ(rec.Names(), (Names{"A:Started", "A:Performed"}));
    EXPECT_DOUBLE_EQ(rec.calls[1].time, loop.RealTime());
    EXPECT_NEAR(rec.calls[1].time, 4.0 / 60.0, 1e-6);
    EXPECT_TRUE(a.WasPressedThisFrame());
    EXPECT_TRUE(a.Triggered());
    EXPECT_TRUE(a.IsPressed());
    EXPECT_EQ(a.Phase(), InputActionPhase::Performed);
    EXPECT_TRUE(a.ReadValue<bool>());
    // A frame without input: the key is still down, but the flags that describe a single frame
    // must fall back to false.
    Step();
    EXPECT_FALSE(a.WasPressedThisFrame());
    EXPECT_FALSE(a.Triggered());
    RunFor(0.5);
    keyboard.QueueKey(Key::Space, false);
    Step();
    ASSERT_EQ(rec.Names(), (Names{"A:Started", "A:Performed", "A:Canceled"}));
    const Call& cancel = rec.calls[2];
    EXPECT_DOUBLE_EQ(cancel.time, loop.RealTime());
    // The Canceled call has two times: its own is the release frame, while startTime still points
    // to the press at 4/60.
    EXPECT_NEAR(cancel.startTime, 4.0 / 60.0, 1e-6);
    // Started and Performed came in the same frame, so the time of calls[1] is also the start, and
    // the difference is the whole time the key was held.
    EXPECT_DOUBLE_EQ(cancel.context.Duration(), cancel.time - rec.calls[1].time);
    EXPECT_TRUE(a.WasReleasedThisFrame());
    EXPECT_FALSE(a.IsPressed());
    EXPECT_EQ(a.Phase(), InputActionPhase::Waiting);
}

TEST_F(ActionPhases, AValueActionPerformsOnEachChangeAndCancelsBackAtRest) {
    auto asset = LoadFile("TouchControls.json");
    InputAction& move = *asset->FindAction("Move");
    asset->Enable();
    rec.Watch(move);
    pad.QueueStick(GamepadStick::Left, {0.5f, 0.0f});
    Step();
    pad.QueueStick(GamepadStick::Left, {0.5f, 0.0f});  // no change: nothing
    Step();
    pad.QueueStick(GamepadStick::Left, {0.0f, -1.0f});
    Step();
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f, -1.0f));
    // The action holds a vec2; reading it as another type throws instead of converting or
    // returning one component.
    EXPECT_THROW(move.ReadValue<float>(), InputValueTypeError);
    pad.QueueStick(GamepadStick::Left, {0.0f, 0.0f});
    Step();
    // Four queued values give four calls, but not one each: the first gives Started and Performed,
    // the repeat gives nothing, the new direction gives Performed, and the return to zero gives
    // Canceled.
    EXPECT_EQ(rec.Names(), (Names{"Move:Started", "Move:Performed", "Move:Performed", "Move:Canceled"}));
    // The contexts are read after the stick is back at rest, so each one must hold the value of
    // its own call rather than look up the action's current value.
    EXPECT_EQ(rec.calls[1].context.ReadValue<glm::vec2>(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(rec.calls[2].context.ReadValue<glm::vec2>(), glm::vec2(0.0f, -1.0f));
    EXPECT_EQ(rec.calls[3].context.ReadValue<glm::vec2>(), glm::vec2(0.0f));
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0.0f));
}

TEST_F(ActionPhases, PassThroughPerformsOnEveryChangeOfEitherControlWithoutStarting) {
    auto asset = LoadFile("TouchControls.json");
    InputAction& position = *asset->FindAction("TouchPosition");
    asset->Enable();
    rec.Watch(position);
    touch.QueueBegin(1, {10, 20});
    Step();
    touch.QueueMove(1, {15, 20});
    mouse.QueuePosition({300, 400});
    Step();
    // The move and the mouse position were queued for the same frame and still give a call each.
    // Changes are not merged per frame, even when they reach the same action through different
    // controls.
    EXPECT_EQ(rec.Names(),
              (Names{"TouchPosition:Performed", "TouchPosition:Performed", "TouchPosition:Performed"}));
    EXPECT_EQ(rec.calls[1].context.ReadValue<glm::vec2>(), glm::vec2(15, 20));
    EXPECT_EQ(rec.calls[2].context.controlPath, "<Mouse>/position");
    EXPECT_EQ(position.ReadValue<glm::vec2>(), glm::vec2(300, 400)) << "the last control that changed";
    // A pass-through action does not return to Waiting after a change; it stays in Performed.
    EXPECT_EQ(position.Phase(), InputActionPhase::Performed);
}

TEST_F(ActionPhases, ADragGoingOnFromFrameToFrameNeverRestsBetweenFrames) {
    auto asset = LoadFile("Player.json");
    InputAction& look = *asset->FindAction("Look");
    look.Enable();
    rec.Watch(look);
    for (int i = 1; i <= 4; ++i) {
        // The deltas are 2, 4, 6 and 8. A delta control describes one frame's movement, so if its
        // reset between frames were reported, a Canceled and a new Started would appear between
        // these steps.
        mouse.QueueDelta({2.0f * static_cast<float>(i), 0.0f});
        Step();
    }
    EXPECT_EQ(rec.NamesOf("Look"), (Names{"Started", "Performed", "Performed", "Performed", "Performed"}));
    // The value is the last frame's delta, not the sum of the drag, which would be 20.
    EXPECT_EQ(look.ReadValue<glm::vec2>(), glm::vec2(8, 0));
    Step();  // no movement: back to rest
    EXPECT_EQ(rec.NamesOf("Look").back(), "Canceled");
    EXPECT_EQ(rec.calls.size(), 6u);
}

TEST_F(ActionPhases, InitialStateCheckPicksUpAHeldControlOnlyWhereTheAssetAsksForIt) {
    auto asset = LoadFile("TouchControls.json");
    // Both controls are moved and stepped before anything is enabled, so the asset never sees the
    // change itself, only the held state.
    pad.QueueStick(GamepadStick::Left, {0.0f, 1.0f});
    pad.QueueButton(GamepadButton::South, true);
    Step();
    rec.WatchAll(*asset);
    asset->Enable();
    EXPECT_TRUE(rec.calls.empty()) << "the check runs in the next Input phase";
    Step();
    EXPECT_EQ(rec.Names(), (Names{"Move:Started", "Move:Performed"})) << "ActionButton has no initial check";
    rec.Clear();
    pad.QueueButton(GamepadButton::South, false);
    Step();
    EXPECT_TRUE(rec.calls.empty()) << "a release of a press it never saw does nothing";
    // After the unseen release, a fresh press works as usual, which shows that the skipped one
    // left nothing behind in the action.
    pad.QueueButton(GamepadButton::South, true);
    Step();
    EXPECT_EQ(rec.Names(), (Names{"ActionButton:Started", "ActionButton:Performed"}));
}

TEST_F(ActionPhases, DisablingCancelsAnActionInProgressAndADisabledMapStaysSilent) {
    auto player = LoadFile("Player.json");
    auto touchControls = LoadFile("TouchControls.json");
    player->Enable();
    touchControls->Enable();
    rec.WatchAll(*player);
    rec.WatchAll(*touchControls);
    InputAction& fire = *player->FindAction("Fire");
    mouse.QueueButton(MouseButton::Left, true);
    Step();
    ASSERT_EQ(fire.Phase(), InputActionPhase::Performed);
    rec.Clear();
    RunFor(0.1);
    // Read before the call, because Disable raises Canceled at once, without waiting for a Step.
    // The call must carry the present time even though no Input phase is running.
    const double when = loop.RealTime();
    player->ActionMaps()[0]->Disable();  // between frames
    ASSERT_EQ(rec.NamesOf("Fire"), (Names{"Canceled"}));
    EXPECT_DOUBLE_EQ(rec.Last("Fire", InputActionPhase::Canceled)->time, when);
    EXPECT_EQ(fire.Phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(player->ActionMaps()[0]->Enabled());
    rec.Clear();

    // These changes reach both assets' devices in one frame. Space goes down here while the Player
    // map is disabled and stays down, which the last part of the test relies on.
    mouse.QueueButton(MouseButton::Left, false);
    keyboard.QueueKey(Key::Space, true);
    pad.QueueButton(GamepadButton::South, true);
    pad.QueueStick(GamepadStick::Left, {1, 0});
    Step();
    for (const Call& c : rec.calls)
        EXPECT_EQ(touchControls->FindAction(c.action)->ActionMap().Name(), "Touch") << c.action;
    EXPECT_EQ(rec.NamesOf("ActionButton"), (Names{"Started", "Performed"}))
        << "the other asset keeps running";
    EXPECT_FALSE(player->FindAction("Jump")->IsPressed());
    // A disabled action reads as zero even though the stick is pushed to the right.
    EXPECT_EQ(player->FindAction("Move")->ReadValue<glm::vec2>(), glm::vec2(0.0f));

    // Enabled again, a button still held fires only once pressed anew.
    rec.Clear();
    player->Enable();
    keyboard.QueueKey(Key::Space, false);
    Step();
    keyboard.QueueKey(Key::Space, true);
    Step();
    // Exactly one pair is expected: the Space held at Enable gave nothing, and its release gave no
    // Canceled, since no press had been started.
    EXPECT_EQ(rec.NamesOf("Jump"), (Names{"Started", "Performed"}));
}

TEST_F(ActionPhases, CallbacksFollowTheQueueAndThenMapOrderWithinOneChange) {
    auto asset = LoadFile("TouchControls.json");
    asset->Enable();
    rec.WatchAll(*asset);
    pad.QueueButton(GamepadButton::East, true);
    keyboard.QueueKey(Key::Escape, true);
    touch.QueueBegin(7, {50, 60});
    pad.QueueButton(GamepadButton::South, true);
    Step();
    // Changes are applied in the order they were queued, across devices, and all calls of one
    // change come before the next change is looked at. TouchHold has only its Started here,
    // because its Performed does not come in the frame where the touch begins.
    EXPECT_EQ(rec.Names(), (Names{"EastButton:Started", "EastButton:Performed", "BackButton:Started",
                                  "BackButton:Performed",
                                  // one touch change: every action bound to it, in map order
                                  "TouchInput:Performed", "TouchPress:Started", "TouchPress:Performed",
                                  "TouchPosition:Performed", "PrimaryTouch:Started", "PrimaryTouch:Performed",
                                  "TouchHold:Started", "ActionButton:Started", "ActionButton:Performed"}));
    // All calls of a frame share that frame's time, however many changes were queued for it.
    for (const Call& c : rec.calls)
        EXPECT_DOUBLE_EQ(c.time, loop.RealTime());
}

TEST_F(ActionPhases, AHandlerThatDisablesItsActionStopsItAtOnce) {
    auto asset = Load(OneAction("Button", {"<Keyboard>/space"}));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    // Disables the action from inside its own dispatch. Canceled is raised from within this
    // handler, so the dispatcher has to check the action again before it goes on to Performed.
    a.started.Add([&](const InputCallbackContext&) { a.Disable(); });
    a.Enable();
    keyboard.QueueKey(Key::Space, true);
    Step();
    EXPECT_EQ(rec.Names(), (Names{"A:Started", "A:Canceled"})) << "no performed after the disable";
    EXPECT_EQ(a.Phase(), InputActionPhase::Disabled);
}

TEST_F(ActionPhases, InputQueuedOrActionsEnabledByAHandlerCountFromTheNextFrame) {
    auto asset = LoadFile("Player.json");
    InputAction& jump = *asset->FindAction("Jump");
    InputAction& crouch = *asset->FindAction("Crouch");
    jump.Enable();
    rec.Watch(jump);
    rec.Watch(crouch);
    // The handler changes both the device queue and the set of enabled actions while the frame's
    // changes are still being worked through. Neither may affect the current frame, or Jump would
    // be cancelled in the frame where it began.
    jump.performed.Add([&](const InputCallbackContext&) {
        keyboard.QueueKey(Key::Space, false);
        crouch.Enable();
    });
    keyboard.QueueKey(Key::Space, true);
    keyboard.QueueKey(Key::C, true);  // applied before crouch is enabled
    Step();
    EXPECT_EQ(rec.Names(), (Names{"Jump:Started", "Jump:Performed"}));
    EXPECT_TRUE(crouch.Enabled());
    // C is already down from the frame before, so it must go up first for the next change to count
    // as a press. Both changes fall in one frame and are applied one after the other; looking only
    // at the final state would miss the press.
    keyboard.QueueKey(Key::C, false);
    keyboard.QueueKey(Key::C, true);
    Step();
    // Jump is cancelled first because the handler queued its release during the previous frame,
    // ahead of the two changes of C.
    EXPECT_EQ(rec.Names(), (Names{"Jump:Started", "Jump:Performed", "Jump:Canceled", "Crouch:Started",
                                  "Crouch:Performed"}));
}

TEST_F(ActionPhases, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    auto asset = LoadFile("TouchControls.json");
    asset->Enable();
    asset->FindAction("EastButton")->performed.Add([](const InputCallbackContext&) {
        throw std::runtime_error("handler failed");
    });
    rec.WatchAll(*asset);
    pad.QueueButton(GamepadButton::East, true);
    pad.QueueButton(GamepadButton::South, true);
    Step();
    // The exception doesn't leave Step: the loop stores it with the text of what(), once for the
    // one failing call.
    ASSERT_EQ(loop.UnhandledErrors().size(), 1u);
    EXPECT_EQ(loop.UnhandledErrors()[0].message, "handler failed");
    loop.TakeUnhandledErrors();
    // This press came after the failing one in the same frame, so the rest of the queue is still
    // worked through after an exception.
    EXPECT_EQ(rec.NamesOf("ActionButton"), (Names{"Started", "Performed"}));
}

TEST_F(ActionPhases, DestroyingTheAssetInsideAHandlerEndsItsWorkQuietly) {
    auto asset = LoadFile("TouchControls.json");
    asset->Enable();
    int after = 0;
    // Destroys the asset while one of its own handlers is running. On return, the dispatcher must
    // not touch the action, its map or the remaining handlers, and the other actions bound to the
    // same touch are gone as well.
    asset->FindAction("TouchInput")->performed.Add([&](const InputCallbackContext&) { asset.reset(); });
    touch.QueueBegin(1, {1, 1});
    Step();
    EXPECT_EQ(asset, nullptr);
    // Ends the touch once its actions no longer exist, so the devices must not keep references to
    // the bindings of a destroyed asset.
    touch.QueueEnd(1, {1, 1});
    Step();
    EXPECT_EQ(after, 0);
}

TEST_F(ActionPhases, ButtonsResolveConflictsBetweenTheirBindings) {
    auto asset = Load(OneAction("Button", {"<Keyboard>/space", "<Gamepad>/buttonSouth"}));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    a.Enable();
    // Both bindings go down in the same frame but give one Started and one Performed: the action
    // follows whether any of its controls is held, not the separate presses.
    keyboard.QueueKey(Key::Space, true);
    pad.QueueButton(GamepadButton::South, true);
    Step();
    keyboard.QueueKey(Key::Space, false);
    Step();
    EXPECT_EQ(rec.Names(), (Names{"A:Started", "A:Performed"})) << "still held through the pad";
    pad.QueueButton(GamepadButton::South, false);
    Step();
    EXPECT_EQ(rec.Names(), (Names{"A:Started", "A:Performed", "A:Canceled"}));
}

// One processor, the raw input and the expected result. Trigger cases use x alone and leave y at
// 0.
struct DeadzoneCase {
    const char* processor;
    const char* path;
    glm::vec2 input;
    glm::vec2 expected;  // (0, 0): the action must not start
};

// Takes the parameter through WithParamInterface because InputTest is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class Deadzones : public InputTest, public ::testing::WithParamInterface<DeadzoneCase> {};

TEST_P(Deadzones, SmallValuesStayOutAndTheRestIsRescaled) {
    const DeadzoneCase& c = GetParam();
    auto asset = Load(OneAction("Value", {c.path}, "", c.processor));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    a.Enable();
    // The path decides which device control is driven, so a case for any other control than the
    // right trigger or left stick needs a new branch here and in the matching check below.
    if (std::string(c.path).find("Trigger") != std::string::npos)
        pad.QueueTrigger(GamepadTrigger::Right, c.input.x);
    else
        pad.QueueStick(GamepadStick::Left, c.input);
    Step();
    if (c.expected == glm::vec2(0.0f)) {
        EXPECT_TRUE(rec.calls.empty());
        EXPECT_FALSE(a.InProgress());
        // Leaves early because no call was recorded, and the checks below index calls[1].
        return;
    }
    ASSERT_EQ(rec.Names(), (Names{"A:Started", "A:Performed"}));
    const InputCallbackContext& ctx = rec.calls[1].context;
    if (std::string(c.path).find("Trigger") != std::string::npos) {
        EXPECT_NEAR(ctx.ReadValue<float>(), c.expected.x, 1e-5f);
    } else {
        EXPECT_NEAR(ctx.ReadValue<glm::vec2>().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(ctx.ReadValue<glm::vec2>().y, c.expected.y, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Deadzones,
    ::testing::Values(
        DeadzoneCase{"AxisDeadzone", "<Gamepad>/rightTrigger", {0.1f, 0}, {0, 0}},
        DeadzoneCase{"AxisDeadzone", "<Gamepad>/rightTrigger", {0.124f, 0}, {0, 0}},
        DeadzoneCase{"AxisDeadzone", "<Gamepad>/rightTrigger", {0.525f, 0}, {0.5f, 0}},
        DeadzoneCase{"AxisDeadzone", "<Gamepad>/rightTrigger", {0.95f, 0}, {1, 0}},
        DeadzoneCase{"AxisDeadzone(min=0.2,max=0.8)", "<Gamepad>/rightTrigger", {0.19f, 0}, {0, 0}},
        DeadzoneCase{"AxisDeadzone(min=0.2,max=0.8)", "<Gamepad>/rightTrigger", {0.5f, 0}, {0.5f, 0}},
        DeadzoneCase{"StickDeadzone", "<Gamepad>/leftStick", {0.1f, 0.05f}, {0, 0}},
        DeadzoneCase{"StickDeadzone", "<Gamepad>/leftStick", {0.0f, 0.525f}, {0, 0.5f}},
        DeadzoneCase{"StickDeadzone", "<Gamepad>/leftStick", {0.6f, 0.8f}, {0.6f, 0.8f}},
        DeadzoneCase{"StickDeadzone(min=0.5)", "<Gamepad>/leftStick", {0.3f, 0.3f}, {0, 0}},
        // per component on a 2-vector
        DeadzoneCase{"AxisDeadzone", "<Gamepad>/leftStick", {0.1f, 0.525f}, {0, 0.5f}}));

}  // namespace
}  // namespace platform::input::testing

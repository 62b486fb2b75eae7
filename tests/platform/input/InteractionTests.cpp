/*
 * Checks when the tap, hold, multi-tap and press interactions start, perform and cancel their
 * actions. Touch gestures run on an authored asset at two frame rates, while the interaction
 * parameters are tried on small assets built in the test. Each test feeds presses of a known
 * length and compares the whole list of recorded phases, so an extra callback fails it just as a
 * missing one does. Durations are therefore chosen to fall clearly on one side of a limit, even
 * after rounding up to whole frames.
 */
#include <gtest/gtest.h>

#include "InputTestKit.h"

namespace platform::input::testing {
namespace {

using Names = std::vector<std::string>;

// The touch gestures of the TouchControls asset, at two frame steps: what counts as a tap, a hold
// or a double tap must not depend on the frame rate.
class TouchGestures : public InputTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        // Set before any frame runs, so that the whole test uses the one step length.
        dt = GetParam();
        asset = LoadFile("TouchControls.json");
        asset->Enable();
        rec.WatchAll(*asset);
    }
    // A finger down for `seconds`, then up; steps until one frame after the release.
    void Tap(double seconds, glm::vec2 at = {100, 100}) {
        // The finger is down for the seconds rounded up to whole frames, plus the frame that
        // applies the end. Tap(0.1) lasts 7 frames (0.117 s) at 1/60 and 4 frames (0.133 s) at
        // 1/30, both under the 0.2 s tap time.
        touch.QueueBegin(1, at);
        Step();
        RunFor(seconds);
        touch.QueueEnd(1, at);
        Step();
    }
    std::unique_ptr<InputActionAsset> asset;
};

TEST_P(TouchGestures, AShortTouchIsASingleTapAndNeverAHold) {
    Tap(0.1);
    const double released = loop.RealTime();
    EXPECT_EQ(rec.NamesOf("TouchHold"), (Names{"Started", "Canceled"}));
    EXPECT_EQ(rec.NamesOf("SingleTap"), (Names{"Started"})) << "the tap control goes back to 0 a frame later";
    Step();
    EXPECT_EQ(rec.NamesOf("SingleTap"), (Names{"Started", "Performed"}));
    const Call* tap = rec.Last("SingleTap", InputActionPhase::Performed);
    // The tap control rises in the release frame and falls in the next. MultiTap counts a tap at
    // the fall, hence one dt after the release.
    EXPECT_NEAR(tap->time, released + dt, 1e-6);
    EXPECT_EQ(tap->interaction, "MultiTap");
    EXPECT_EQ(rec.NamesOf("DoubleTap"), (Names{"Started"})) << "waits for a second tap";
    // Longer than the 0.4 s tap delay, so DoubleTap gives up by itself without any new input.
    RunFor(0.5);
    EXPECT_EQ(rec.NamesOf("DoubleTap"), (Names{"Started", "Canceled"})) << "none came within the tap delay";
}

TEST_P(TouchGestures, ALongTouchIsAHoldAfterItsDurationAndNoTap) {
    touch.QueueBegin(1, {100, 100});
    Step();
    const double pressed = loop.RealTime();
    RunFor(0.3);
    EXPECT_EQ(rec.NamesOf("TouchHold"), (Names{"Started"}));
    // Brings the touch to about 0.5 s, past the 0.4 s hold.
    RunFor(0.2);
    ASSERT_EQ(rec.NamesOf("TouchHold"), (Names{"Started", "Performed"}));
    const Call* hold = rec.Last("TouchHold", InputActionPhase::Performed);
    // A hold can only perform on a frame, the first one at or after 0.4 s, so it may be late by
    // less than one dt. The small tolerance covers rounding.
    EXPECT_GE(hold->time - pressed, 0.4 - 1e-6);
    EXPECT_LT(hold->time - pressed, 0.4 + dt);
    EXPECT_DOUBLE_EQ(hold->startTime, pressed);
    EXPECT_EQ(hold->interaction, "Hold");
    touch.QueueEnd(1, {100, 100});
    // The first frame applies the release. The second is there to catch a tap that would complete
    // a frame late.
    Step(2);
    EXPECT_EQ(rec.NamesOf("TouchHold"), (Names{"Started", "Performed", "Canceled"}));
    EXPECT_TRUE(rec.NamesOf("SingleTap").empty()) << "a touch longer than the tap time is no tap";
    EXPECT_EQ(rec.NamesOf("TouchPress"), (Names{"Started", "Performed", "Performed", "Canceled"}));
    EXPECT_EQ(rec.NamesOf("PrimaryTouch"), (Names{"Started", "Performed", "Canceled"}));
}

TEST_P(TouchGestures, TwoQuickTapsAreADoubleTap) {
    Tap(0.05);
    // The second tap shows 14 frames (0.233 s) after the first release at 1/60 and 9 frames (0.3
    // s) at 1/30, both within the 0.4 s delay.
    RunFor(0.15);
    Tap(0.05);
    Step();
    EXPECT_EQ(rec.NamesOf("DoubleTap"), (Names{"Started", "Performed"}));
    EXPECT_EQ(rec.NamesOf("SingleTap"), (Names{"Started", "Performed", "Started", "Performed"}));
    EXPECT_EQ(touch.PrimaryTouch().TapCount().ReadFloat(), 2.0f);
}

TEST_P(TouchGestures, TwoTapsTooFarApartAreNoDoubleTap) {
    Tap(0.05);
    RunFor(0.45);  // more than the tap delay of 2 x 0.2 s
    Tap(0.05);
    Step();
    // The first attempt runs out during the gap. The late tap then counts as the first of a new
    // attempt, which is why the list ends in Started.
    EXPECT_EQ(rec.NamesOf("DoubleTap"), (Names{"Started", "Canceled", "Started"}));
    EXPECT_EQ(rec.NamesOf("SingleTap"), (Names{"Started", "Performed", "Started", "Performed"}));
}

TEST_P(TouchGestures, TheMouseDrivesTheGesturesOnceWithTouchSimulation) {
    // The mouse now moves both its own bindings and those of the simulated touch, yet each action
    // may start only once.
    input.SetTouchSimulation(true);
    mouse.QueuePosition({40, 40});
    mouse.QueueButton(MouseButton::Left, true);
    Step();
    EXPECT_EQ(rec.NamesOf("TouchPress"), (Names{"Started", "Performed"}));
    EXPECT_EQ(rec.NamesOf("TouchHold"), (Names{"Started"}));
    EXPECT_TRUE(touch.PrimaryTouch().IsInProgress());
    EXPECT_EQ(touch.PrimaryTouch().TouchId(), InputSystem::SimulatedTouchId);
    // Past the 0.4 s hold, so TouchHold has performed before the button goes up.
    RunFor(0.5);
    mouse.QueueButton(MouseButton::Left, false);
    Step();
    // The mouse's own press binding moved first and drives the action to its end.
    EXPECT_EQ(rec.NamesOf("TouchPress"), (Names{"Started", "Performed", "Canceled"}));
    EXPECT_EQ(rec.NamesOf("TouchHold"), (Names{"Started", "Performed", "Canceled"}));
    EXPECT_FALSE(touch.PrimaryTouch().IsInProgress());
}

INSTANTIATE_TEST_SUITE_P(FrameSteps, TouchGestures, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f));

// The behavior number is written into the Press interaction, and the two lists hold the calls
// expected from each edge alone; the test clears the recorder between them.
struct PressCase {
    int behavior;
    Names onPress;
    Names onRelease;
};

class PressBehaviours : public InputTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressBehaviours, FireAtThePressTheReleaseOrBoth) {
    const PressCase& c = GetParam();
    auto asset =
        Load(OneAction("Button", {"<Keyboard>/space"}, "Press(behavior=" + std::to_string(c.behavior) + ")"));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    a.Enable();
    keyboard.QueueKey(Key::Space, true);
    Step();
    EXPECT_EQ(rec.NamesOf("A"), c.onPress);
    rec.Clear();
    keyboard.QueueKey(Key::Space, false);
    Step();
    EXPECT_EQ(rec.NamesOf("A"), c.onRelease);
    EXPECT_EQ(a.Phase(), InputActionPhase::Waiting);
}

// 0 performs at the press, 1 at the release and 2 at both. Canceled comes at the release in all
// three, after any Performed.
INSTANTIATE_TEST_SUITE_P(Behaviours, PressBehaviours,
                         ::testing::Values(PressCase{0, {"Started", "Performed"}, {"Canceled"}},
                                           PressCase{1, {"Started"}, {"Performed", "Canceled"}},
                                           PressCase{
                                               2, {"Started", "Performed"}, {"Performed", "Canceled"}}));

class MultiTapParameters : public InputTest {
protected:
    void Press(bool down) {
        keyboard.QueueKey(Key::Space, down);
        Step();
    }
};

TEST_F(MultiTapParameters, TapTimeDelayAndCountAreTheAssetsOwn) {
    // With frames of 0.05 s the times below are whole frames: each press is 0.2 s plus the
    // releasing frame, each gap 0.4 s plus the pressing frame.
    dt = 0.05f;
    auto asset =
        Load(OneAction("Button", {"<Keyboard>/space"}, "MultiTap(tapTime=0.3,tapDelay=0.5,tapCount=3)"));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    a.Enable();
    // Three presses of 0.25 s (within 0.3) with gaps of 0.45 s (within 0.5): performed at the third release.
    for (int i = 0; i < 3; ++i) {
        Press(true);
        RunFor(0.2);
        Press(false);
        if (i < 2) RunFor(0.4);
    }
    EXPECT_EQ(rec.NamesOf("A"), (Names{"Started", "Performed"}));
    // The duration counts from the first press to the third release: 0.75 s of presses and 0.9 s
    // of gaps, 1.65 s in all.
    EXPECT_NEAR(rec.calls[1].context.Duration(), 0.25 * 3 + 0.45 * 2, 1e-5);
    EXPECT_EQ(a.Phase(), InputActionPhase::Waiting) << "a completed multi-tap waits again without a cancel";

    // A press held longer than the tap time cancels when the time runs out, not at the release.
    rec.Clear();
    Press(true);
    RunFor(0.3);
    EXPECT_EQ(rec.NamesOf("A"), (Names{"Started", "Canceled"}));
    Press(false);
    EXPECT_EQ(rec.NamesOf("A"), (Names{"Started", "Canceled"}));
}

TEST_F(MultiTapParameters, HoldDurationIsTheAssetsOwn) {
    auto asset = Load(OneAction("Button", {"<Gamepad>/buttonSouth"}, "Hold(duration=1.5)"));
    InputAction& a = *asset->FindAction("A");
    rec.Watch(a);
    a.Enable();
    pad.QueueButton(GamepadButton::South, true);
    Step();
    // Well past the default hold of 0.4 s, so still having only Started shows that the asset's 1.5
    // s is in use.
    RunFor(1.4);
    EXPECT_EQ(rec.NamesOf("A"), (Names{"Started"}));
    RunFor(0.2);
    EXPECT_EQ(rec.NamesOf("A"), (Names{"Started", "Performed"}));
}

TEST_F(MultiTapParameters, AnInteractionOnAnotherBindingDoesNotTakeOverADrivenAction) {
    // Touch simulation feeds both bindings of TouchHold at once: one DragBegin, one DragEnded.
    auto asset = LoadFile("TouchControls.json");
    asset->Enable();
    rec.Watch(*asset->FindAction("TouchHold"));
    input.SetTouchSimulation(true);
    mouse.QueueButton(MouseButton::Left, true);
    Step();
    RunFor(0.1);
    // It joins about 0.1 s into the hold, before that has performed, and must neither restart it
    // nor delay it.
    touch.QueueBegin(3, {0, 0});  // a real finger too
    Step();
    RunFor(0.5);
    mouse.QueueButton(MouseButton::Left, false);
    Step();
    // The action already ended with the mouse button, so lifting the finger last must not add a
    // second cancel.
    touch.QueueEnd(3, {0, 0});
    Step();
    EXPECT_EQ(rec.NamesOf("TouchHold"), (Names{"Started", "Performed", "Canceled"}));
}

}  // namespace
}  // namespace platform::input::testing

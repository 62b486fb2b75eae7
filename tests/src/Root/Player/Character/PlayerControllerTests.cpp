// The player set-up: the view's components, the input instance and its bindings, the player mode's
// gate on fire input, view cycling, the rig weight on reload and the level-start send that hides the
// loading screen however it ends.

#include <gtest/gtest.h>

#include "Root/Player/Camera/FirstPersonCamera.h"
#include "Root/Player/Character/AnimationRig.h"
#include "Root/Player/Character/PlayerAnimationEvents.h"
#include "Root/Player/Movement/FirstPersonMovement.h"
#include "Root/Player/Movement/PlayerInput.h"
#include "Root/Player/Movement/ThirdPersonMovement.h"
#include "common/ControllerDoubles.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Mouse.h"

namespace corvel::testing::player {
namespace {

using Mode = PlayerController::PlayerMode;
using Type = PlayerController::CharacterType;

// Adds a log of fire events and a mouse click to the controller world. Building the controller is
// left to each test, because some have to choose the view or the analytics answer first; Ready
// does it for those that just need a working player.
struct SetUp : ControllerWorld, ::testing::Test {
    std::vector<std::pair<bool, bool>> fires;
    // The listener is added before any time passes, so no fire event is missed. The 1.3 s cover
    // the second after which the input instance arrives; before that the controller has no input
    // to click with.
    void Ready(Type type = Type::FirstPerson, bool third = false) {
        BuildController(type, third);
        controller->fireChangeEvent.Add([this](bool f, bool m) { fires.emplace_back(f, m); });
        w.RunFor(1.3);
    }
    // QueueButton only queues the change, and the frame that follows is what processes it. Press
    // and release therefore need a call each.
    void Click(bool down) {
        w.GetWorld().Module<platform::input::InputSystem>().GetMouse().QueueButton(
            platform::input::MouseButton::Left, down);
        w.Step();
    }
};

TEST_F(SetUp, TheFirstPersonViewIsAssembledAndTheInputArrivesAfterASecond) {
    BuildController();
    // The view's components are there after 0.2 s while the input is still null. The later run
    // brings the total to 1.2 s, just past the second the input takes.
    w.RunFor(0.2);
    EXPECT_NE(player->GetComponent<FirstPersonMovement>(), nullptr);
    EXPECT_NE(player->GetComponent<FirstPersonCamera>(), nullptr);
    EXPECT_EQ(controller->GetPlayerInput(), nullptr);
    w.RunFor(1.0);
    ASSERT_NE(controller->GetPlayerInput(), nullptr);
    EXPECT_TRUE(controller->GetPlayerInput()->Player().enabled());
    EXPECT_TRUE(controller->weaponManager);
}

TEST_F(SetUp, TheInputIsTheShippedPlayerAssetWithItsActionsInMapOrder) {
    Ready();
    PlayerInput* input = controller->GetPlayerInput();
    ASSERT_NE(input, nullptr);
    const auto actions = input->GetEnumerator();
    // Stops the test on a wrong count, so the loop below cannot index past the end of ActionNames.
    ASSERT_EQ(actions.size(), PlayerInput::ActionCount);
    for (std::size_t i = 0; i < actions.size(); ++i)
        EXPECT_EQ(actions[i]->Name(), PlayerInput::ActionNames[i]);
    // These counts belong to the input asset, so adding or removing a binding or a control scheme
    // there means changing them here.
    EXPECT_EQ(input->bindings().size(), 45u);
    EXPECT_EQ(input->controlSchemes().size(), 5u);
    EXPECT_EQ(input->TouchScheme().name, "Touch");
}

TEST_F(SetUp, FireInputCountsOnlyWhileActive) {
    Ready();
    controller->playerMode = Mode::OnWait;
    Click(true);
    EXPECT_TRUE(fires.empty());
    controller->playerMode = Mode::Active;
    // The release arrives as {false, false}. It is the only event, so the press made during OnWait
    // was dropped and not kept for later.
    Click(false);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0], (std::pair<bool, bool>{false, false}));
}

TEST_F(SetUp, ReRunningTheSetUpReleasesThePreviousInputSoNothingFiresTwice) {
    Ready();
    controller->playerMode = Mode::Active;
    auto& keyboard = w.GetWorld().Module<platform::input::InputSystem>().GetKeyboard();
    // Pressing X runs the set-up again, and the 1.3 s after the release give the new input time to
    // arrive. If the previous instance still listened, the click below would log four events and
    // not two.
    keyboard.QueueKey(platform::input::Key::X, true);
    w.Step();
    keyboard.QueueKey(platform::input::Key::X, false);
    w.RunFor(1.3);
    // Set again so that the count does not depend on the mode in which the second set-up leaves
    // the player.
    controller->playerMode = Mode::Active;
    Click(true);
    Click(false);
    EXPECT_EQ(fires.size(), 2u) << "one press, one release";
}

TEST_F(SetUp, WithoutThirdPersonTheCameraModeRebuildsTheFirstPersonView) {
    Ready();
    // Kept for its address alone. The component may be gone after the switch, so the pointer is
    // compared and not dereferenced.
    auto* before = player->GetComponent<FirstPersonMovement>();
    controller->SwitchCameraMode();
    w.Step();
    EXPECT_EQ(controller->characterType, Type::FirstPerson);
    auto* after = player->GetComponent<FirstPersonMovement>();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
}

// With third person allowed, the second switch already returns to first person, so the cycle has
// two stations and leaves top-down out.
TEST_F(SetUp, CyclingGoesToThirdPersonAndBackButNeverTopDown) {
    Ready(Type::FirstPerson, true);
    controller->SwitchCameraMode();
    w.Step();
    EXPECT_EQ(controller->characterType, Type::ThirdPerson);
    EXPECT_NE(player->GetComponent<ThirdPersonMovement>(), nullptr);
    EXPECT_EQ(player->GetComponent<FirstPersonMovement>(), nullptr);
    controller->SwitchCameraMode();
    w.Step();
    EXPECT_EQ(controller->characterType, Type::FirstPerson);
}

// Top-down is reached here by building the controller with it. Movement and actions stay null in
// this view, so code that uses them has to allow for that, while the weapon manager is still
// present.
TEST_F(SetUp, TopDownHasNoViewPartsButWeaponKeysStillReachTheWeapons) {
    Ready(Type::TopDown);
    EXPECT_EQ(controller->movement, nullptr);
    EXPECT_EQ(controller->actions, nullptr);
    Click(true);
    EXPECT_TRUE(fires.empty());
    EXPECT_TRUE(controller->weaponManager);
}

TEST_F(SetUp, ReloadTakesTheArmRigOffAndBack) {
    Ready();
    auto& rig = player->AddComponent<Rig>();
    controller->ikRig = &rig;
    // The weight is checked without a frame in between, so the change has to happen inside the
    // call and not be eased in.
    controller->ReloadChange(true);
    EXPECT_EQ(rig.weight, 0.0f);
    controller->ReloadChange(false);
    EXPECT_EQ(rig.weight, 1.0f);
}

TEST_F(SetUp, StepSoundsOnlyForTheTwoFeet) {
    Ready();
    auto& events = player->AddComponent<PlayerAnimationEvents>();
    w.Step();
    events.StepSound(0);
    events.StepSound(1);
    // An index other than 0 or 1 has to be ignored; the total below would show any extra sound it
    // caused.
    events.StepSound(2);
    EXPECT_EQ(s.audio.Count("Footstep01"), 1);
    EXPECT_EQ(s.audio.Count("Footstep02"), 1);
    // The blade sound may also have played, so the total allows for however often it did. What
    // remains must be exactly the two footsteps.
    EXPECT_EQ(s.audio.sfx.size(), 2u + static_cast<std::size_t>(s.audio.Count("SWORD_Blade_Slide_01_mono")));
}

// Runs the same test once for each way the level-start send can go: answered, failed, or left
// without an answer.
struct LoadingScreenHide : SetUp, ::testing::WithParamInterface<Analytics::Answer> {};

TEST_P(LoadingScreenHide, TheLoadingScreenGoesWhenTheLevelStartSendIsSettled) {
    // Has to be set before the controller is built, because the level-start send goes out during
    // the set-up.
    analytics.answer = GetParam();
    BuildController();
    w.RunFor(0.2);
    ASSERT_EQ(analytics.areas, std::vector<std::string>{"World0"});
    if (GetParam() == Analytics::Answer::Never) {
        EXPECT_EQ(loading.hidden, 0);
        // Without an answer only the timeout hides the screen. The constant is in milliseconds and
        // RunFor takes seconds; dividing by 1000.0 keeps the fraction. The 0.2 s already run come
        // on top, so the timeout is surely passed.
        w.RunFor(FirstPersonCamera::LoadingHideTimeoutMs / 1000.0);
    }
    EXPECT_EQ(loading.hidden, 1);
    analytics.pending.TrySetResult();  // a late answer changes nothing and ends the waiting send
    w.Step();
    EXPECT_EQ(loading.hidden, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, LoadingScreenHide,
                         ::testing::Values(Analytics::Answer::Complete, Analytics::Answer::Fail,
                                           Analytics::Answer::Never));

}  // namespace
}  // namespace corvel::testing::player

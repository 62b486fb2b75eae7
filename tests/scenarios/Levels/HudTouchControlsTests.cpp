// The HUD prefab on the content's test level, played through its touch controls only: a touch on
// the fire button fires, a drag on the move stick walks, a drag on the look area turns, a tap on a
// slot button switches the weapon, and the pause button and the pause menu's resume button stop
// and restart game time.

#include <gtest/gtest.h>

#include <cmath>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Hud/JoystickRight.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Movement/FirstPersonMovement.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/VirtualCameraBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestDriver.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::hud {
namespace {

// Loads the level through the menu session, then drives it as a finger would: controls are looked
// up by name and pressed, dragged or clicked, and the outcome is read from the player's own
// objects. The fixture finds the controller, weapon manager and HUD anew for each test, and builds
// the touch driver after the load because it takes the world. The look state is static and
// outlives a test, so it is reset on both sides of each one. Where no touch leads to a state, a
// test writes a stored setting or raises a player event directly.
struct TouchLevel : corvel::testing::MenuSession {
    PlayerController* controller = nullptr;
    WeaponManager* wm = nullptr;
    InGameHUDManager* hud = nullptr;
    std::optional<platform::ui::UiTestDriver> touch;

    void SetUp() override {
        JoystickRight::ResetLookState();
        MenuSession::SetUp();
        // The first menu of a run opens its windows (the daily reward, the promotion); a player
        // closes them before playing, and they would lie over the HUD.
        Windows().CloseAllWindow();
        RunFor(0.6);
        // A fatal assertion here skips the test body, but TearDown still runs, possibly before the
        // touch driver was ever built; resetting an empty optional is harmless.
        ASSERT_TRUE(Load("PlayerTestLevel", true));
        controller = World().FindObjectOfType<PlayerController>();
        wm = World().FindObjectOfType<WeaponManager>();
        hud = World().FindObjectOfType<InGameHUDManager>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(wm, nullptr);
        ASSERT_NE(hud, nullptr) << "the level holds the HUD prefab";
        touch.emplace(World(), 0);
        // The player needs time to assemble after the load. The tests act on it at once, so Active
        // mode is a precondition for all of them.
        RunFor(1.5);
        ASSERT_EQ(controller->playerMode, PlayerController::PlayerMode::Active);
    }
    void TearDown() override {
        // The driver was built on the session's world, so it goes before the session is torn down.
        touch.reset();
        MenuSession::TearDown();
        JoystickRight::ResetLookState();
    }
    // Takes names that exist in the loaded world, since it returns a reference. Inactive objects
    // are found too, which lets the tests ask whether a hidden control is hidden. ASSERT_NE cannot
    // be used in a function that returns a value, hence the expectation.
    platform::engine::GameObject& Control(const char* name) {
        platform::engine::GameObject* go = touch->FindByName(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    // Raises the swap flag anew before each frame, so it is up whenever a step looks at it. Time
    // is turned into frames at 60 a second, so 0.3 gives 18 steps; rounding keeps a product just
    // below a whole number from losing a frame.
    void AnswerSwaps(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) {
            wm->swapWeaponNow = true;
            Step();
        }
    }
};

TEST_F(TouchLevel, EveryNamedControlIsInThePrefab) {
    // An expectation rather than an assertion, so one run reports all the missing names.
    for (const char* name :
         {"MoveStick",     "LookArea",    "FireButton",     "ReloadButton",    "JumpButton",
          "CrouchButton",  "AimButton",   "PauseButton",    "WeaponSlot0",     "WeaponSlot1",
          "WeaponSlot2",   "WeaponSlot3", "WeaponSlot4",    "WeaponSlot5",     "ResumeButton",
          "RestartButton", "HomeButton",  "SettingsButton", "AmmoAdButton",    "AmmoCloseButton",
          "PathButton",    "Crosshair",   "HeadShotBanner", "WeaponOfferPopUp"})
        EXPECT_NE(touch->FindByName(name), nullptr) << name;
    EXPECT_TRUE(World().FindObjectOfType<LevelManager>()->isMissionUIReady)
        << "the mission texts are on the HUD";
    for (const char* text :
         {"MissionName", "MissionDescription", "MissionStep", "MissionCompleted", "KeyIcon"})
        EXPECT_FALSE(Control(text).ActiveSelf()) << text << " hidden until the mission runner speaks";
}

TEST_F(TouchLevel, ATouchOnTheFireButtonFires) {
    // Pins the starting weapon, because the clip count below is compared with that of whatever
    // weapon is current after the shot.
    ASSERT_EQ(wm->currentWeapon.id, "GunGlock");
    const int clip = wm->currentWeapon.ammo;
    auto& fire = Control("FireButton");
    const glm::vec2 at = touch->ScreenCenter(fire);
    touch->Press(at);
    RunFor(0.3);
    touch->Release(at);
    Step(2);
    EXPECT_LT(wm->currentWeapon.ammo, clip) << "a shot left the clip";
}

TEST_F(TouchLevel, ADragOnTheMoveStickWalks) {
    const glm::vec3 start = controller->GetTransform().Position();
    auto& stick = Control("MoveStick");
    const glm::vec2 centre = touch->ScreenCenter(stick);
    touch->Press(centre);
    // Five moves of 20 each end 100 above the centre, the same point the release uses, so lifting
    // the finger adds no further movement.
    for (int i = 1; i <= 5; ++i)
        touch->MoveTo(centre + glm::vec2(0, 20.0f * static_cast<float>(i)));  // full forward
    // No move arrives during this second: a stick that is held still must keep the player walking.
    RunFor(1.0);
    touch->Release(centre + glm::vec2(0, 100));
    Step(2);
    const glm::vec3 moved = controller->GetTransform().Position() - start;
    EXPECT_GT(moved.z, 5.0f) << "forward at walking speed for a second";
    EXPECT_NEAR(moved.x, 0.0f, 0.5f);
    // Taken after the release has had two steps to act. At the speed required above, a player that
    // kept walking would cover over 2.5 units in the next half second, far beyond the 0.05
    // allowed.
    const glm::vec3 stopped = controller->GetTransform().Position();
    RunFor(0.5);
    EXPECT_NEAR(glm::length(controller->GetTransform().Position() - stopped), 0.0f, 0.05f)
        << "the release stops";
}

TEST_F(TouchLevel, ADragOnTheLookAreaTurns) {
    const float yaw = controller->GetTransform().EulerAngles().y;
    auto& area = Control("LookArea");
    // Both points share y 0.5, so the drag is purely horizontal.
    touch->Drag(area, {0.3f, 0.5f}, {0.7f, 0.5f}, 20);
    Step(3);
    EXPECT_GT(JoystickRight::rotX, 5.0f) << "a drag to the right turns right";
    // The starting yaw is subtracted because rotX counts from the reset in SetUp, while the body
    // may begin at another angle. Comparing the two keeps the check independent of how many
    // degrees a drag is worth.
    const float turned = controller->GetTransform().EulerAngles().y - yaw;
    EXPECT_NEAR(turned, JoystickRight::rotX, 0.5f) << "the body takes the yaw";
}

TEST_F(TouchLevel, ATapOnASlotButtonSwitchesTheWeapon) {
    auto& slot = Control("WeaponSlot1");
    auto* button = slot.GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Interactable()) << "the slot received its weapon at start";
    touch->Click(slot);
    // The tap selects the slot, and these frames carry the swap through before the weapon and slot
    // are read.
    AnswerSwaps(0.3);
    EXPECT_EQ(wm->currentWeapon.id, "AK47");
    EXPECT_EQ(wm->activeSlot, 1);
}

TEST_F(TouchLevel, ThePauseButtonStopsGameTimeAndResumeStartsIt) {
    touch->Click(Control("PauseButton"));
    EXPECT_EQ(loop.TimeScale(), 0.0f);
    auto& menu = Control("PauseMenu");
    EXPECT_TRUE(menu.ActiveSelf());
    // This click happens while the time scale is 0, so the menu's buttons have to work without
    // game time passing.
    touch->Click(Control("ResumeButton"));
    EXPECT_EQ(loop.TimeScale(), 1.0f);
    EXPECT_FALSE(menu.ActiveSelf());
}

TEST_F(TouchLevel, TheJumpAndReloadButtonsReachTheirActions) {
    const float ground = controller->GetTransform().Position().y;
    auto& jump = Control("JumpButton");
    touch->Press(touch->ScreenCenter(jump));
    RunFor(0.2);
    touch->Release(touch->ScreenCenter(jump));
    EXPECT_GT(controller->GetTransform().Position().y, ground + 0.3f) << "in the air";
    // Time to land, so that the firing and reloading below do not start in mid-air.
    RunFor(1.5);

    auto& fire = Control("FireButton");
    // Two separate presses take rounds out of the clip; the assertion after them makes sure there
    // is something to reload.
    for (int i = 0; i < 2; ++i) {
        touch->Press(touch->ScreenCenter(fire));
        RunFor(0.3);
        touch->Release(touch->ScreenCenter(fire));
        RunFor(0.3);
    }
    ASSERT_LT(wm->currentWeapon.ammo, wm->currentWeapon.clipSize);
    auto& reload = Control("ReloadButton");
    touch->Press(touch->ScreenCenter(reload));
    Step(3);
    touch->Release(touch->ScreenCenter(reload));
    Step(2);
    // Read a few frames after the press, while the reload is still under way; the refilled clip is
    // not checked.
    EXPECT_TRUE(wm->isReloading);
}

TEST_F(TouchLevel, ClosingThePauseMenuRereadsTheLookSensitivity) {
    RunFor(1.0);  // the look stick has found the HUD
    auto* stick = World().FindObjectOfType<JoystickRight>();
    ASSERT_NE(stick, nullptr);
    // Changes the stored value without telling the stick, so the new sensitivity can reach it only
    // through the pause and resume that follow.
    App().Resolve<Corvel::Domain::DataAccess::ILocalDataAccess>().SetAimSensitivity(90);
    touch->Click(Control("PauseButton"));
    touch->Click(Control("ResumeButton"));
    EXPECT_FLOAT_EQ(stick->userSensitivity, 90.0f);
}

TEST_F(TouchLevel, ThePlayersMovementAndCameraFollowTheHud) {
    RunFor(1.0);  // both have found the HUD
    auto* movement = dynamic_cast<FirstPersonMovement*>(controller->movement);
    ASSERT_NE(movement, nullptr);
    auto& crouch = Control("CrouchButton");
    EXPECT_FALSE(crouch.ActiveSelf()) << "hidden by the start sequence";
    // With this off, the crouch area offers the button, which is what the test looks for.
    movement->isDirectCrouch = false;
    const glm::vec3 start = controller->GetTransform().Position();
    controller->GetTransform().SetPosition({12, 0.05f, 0});  // the crouch area
    RunFor(0.2);
    EXPECT_TRUE(crouch.ActiveSelf()) << "offered inside a crouch area";
    // Leaving the area must withdraw the button again, so the player goes back to where it stood.
    controller->GetTransform().SetPosition(start);
    RunFor(0.2);
    EXPECT_FALSE(crouch.ActiveSelf());

    // Same pattern as the look sensitivity: the stored value changes first, and closing the pause
    // menu makes the camera take it up.
    App().Resolve<Corvel::Domain::DataAccess::ILocalDataAccess>().SetFov(85);
    touch->Click(Control("PauseButton"));
    touch->Click(Control("ResumeButton"));
    auto* fpv = World().FindWithTag("FPVCam");
    ASSERT_NE(fpv, nullptr);
    auto* camera = fpv->GetComponent<platform::render::VirtualCameraBase>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->Lens.FieldOfView, 85.0f) << "the settings' field of view after the pause";
}

// The two companions the HUD prefab carries: the crosshair takes its colour from the player's aim
// assist, and a head shot shows the banner's text for a second of real time.
TEST_F(TouchLevel, TheCrosshairAndTheHeadShotBannerFollowThePlayer) {
    auto* crosshair = Control("Crosshair").GetComponent<platform::ui::Image>();
    ASSERT_NE(crosshair, nullptr);
    const glm::vec4 idle = crosshair->color;
    // The colour is read right after each raise with no step between, so the crosshair has to
    // react within the event call itself.
    controller->aimAssistEvent.Raise(true, false);
    const glm::vec4 inRange = crosshair->color;
    controller->aimAssistEvent.Raise(true, true);
    const glm::vec4 onTarget = crosshair->color;
    EXPECT_NE(idle, inRange);
    EXPECT_NE(inRange, onTarget);
    // Must bring back exactly the first colour, not merely another one.
    controller->aimAssistEvent.Raise(false, false);
    EXPECT_EQ(crosshair->color, idle);

    platform::engine::GameObject& banner = Control("HeadShotText");
    EXPECT_FALSE(banner.ActiveSelf()) << "hidden until a head shot";
    wm->headShotEvent.Raise();
    EXPECT_TRUE(banner.ActiveSelf());
    // Slightly longer than the banner's second, so the frame that hides it falls inside the run.
    RunFor(1.1);
    EXPECT_FALSE(banner.ActiveSelf());
}

}  // namespace
}  // namespace corvel::testing::hud

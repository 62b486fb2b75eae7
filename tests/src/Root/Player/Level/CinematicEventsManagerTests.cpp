// The intro hand-over: the cinematic view, the hold and the release of the player, and the holds
// around mission camera shows (a show's end withdraws a hold still pending).

#include <gtest/gtest.h>

#include "Root/Player/Camera/FirstPersonCamera.h"
#include "Root/Player/Level/CinematicEventsManager.h"
#include "Root/Player/Level/LevelManager.h"
#include "common/ControllerDoubles.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

namespace corvel::testing::player {
namespace {

using Mode = PlayerController::PlayerMode;

struct Intro : ControllerWorld, ::testing::Test {
    LevelManager* level = nullptr;
    CinematicEventsManager* intro = nullptr;
    platform::render::VirtualCamera* fpv = nullptr;
    platform::render::VirtualCamera* cinematic = nullptr;

    // The string becomes both the object's name and its tag. Make hands the manager no camera
    // pointers, so keep the tags as they are.
    platform::render::VirtualCamera& Cam(const char* tag) {
        auto& go = w.Create(tag);
        go.SetTag(tag);
        return go.AddComponent<platform::render::VirtualCamera>();
    }
    void Make(bool cinematicActive, float blend) {
        level = &w.Add<LevelManager>("Level");
        level->Configure(s.audio, levels, s.debug, s.bus, s.inventory, s.rewardScreen);
        fpv = &Cam("FPVCam");
        cinematic = &Cam("CinematicCam");
        w.Add<platform::render::CameraBrain>("Brain");
        auto& go = w.Create("Intro");
        // Inactive until both settings are written, so the manager is not enabled with default
        // values. The level and the cameras already exist by then.
        go.SetActive(false);
        intro = &go.AddComponent<CinematicEventsManager>();
        intro->initialCinematicActive = cinematicActive;
        intro->cinematicBlendCameraDuration = blend;
        go.SetActive(true);
        BuildController();
    }
};

TEST_F(Intro, TheCinematicHoldsThePlayerAndHandsOverAfterTheWholeSecondsOfTheBlend) {
    Make(true, 2.5f);
    w.RunFor(0.5);
    // The camera with the higher priority has the view; at the hand-over the two values, 11 and 9,
    // change places.
    EXPECT_EQ(cinematic->Priority, 11);
    EXPECT_EQ(fpv->Priority, 9);
    EXPECT_EQ(controller->playerMode, Mode::OnWait);
    // Time mode: the look-ups (0.2 s), 2 s of cinematic, the camera look-up (0.1 s), then the view
    // goes to the player
    w.RunFor(1.9);
    EXPECT_EQ(fpv->Priority, 11);
    EXPECT_EQ(cinematic->Priority, 9);
    EXPECT_EQ(controller->playerMode, Mode::OnWait);
    // The view changed at about 2.3 s, so a wait of 2 s ends near 4.3 s. This run stops at 4.2 s,
    // still on hold, and the next at 4.4 s, after the release; a wait of the full 2.5 s would last
    // until 4.8 s and fail there.
    w.RunFor(1.8);
    EXPECT_EQ(controller->playerMode, Mode::OnWait) << "2.5 s of blend waits 2 s";
    w.RunFor(0.2);
    EXPECT_EQ(controller->playerMode, Mode::Active);
    EXPECT_TRUE(level->playerIsReady);
    // An assertion that stops the test, since the next line dereferences the camera.
    ASSERT_NE(player->GetComponent<FirstPersonCamera>(), nullptr);
    EXPECT_TRUE(player->GetComponent<FirstPersonCamera>()->PlayerHaveCameraControl);
}

TEST_F(Intro, AShortShowNeverLeavesThePlayerOnHold) {
    Make(false, 1.0f);
    w.RunFor(2.0);
    // Stops here unless the player is already active, as the checks below would otherwise prove
    // nothing about the shows.
    ASSERT_EQ(controller->playerMode, Mode::Active);
    level->playerHeadVisibilityByIDEvent.Raise(true, nullptr);
    w.RunFor(0.5);
    level->playerHeadVisibilityByIDEvent.Raise(false, nullptr);
    // Ends 1.5 s after the show began. The longer show below has its hold in place by 1.1 s, so
    // one left pending here would have struck by now.
    w.RunFor(1.0);
    EXPECT_EQ(controller->playerMode, Mode::Active) << "the show's end withdrew the pending hold";
    level->playerHeadVisibilityByIDEvent.Raise(true, nullptr);
    w.RunFor(1.1);
    EXPECT_EQ(controller->playerMode, Mode::OnWait);
    // No frame runs between this call and the check, so the release has to happen inside the event
    // itself.
    level->playerHeadVisibilityByIDEvent.Raise(false, nullptr);
    EXPECT_EQ(controller->playerMode, Mode::Active);
}

}  // namespace
}  // namespace corvel::testing::player

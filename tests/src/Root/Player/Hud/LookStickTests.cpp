// The touch look stick: the drag factor, the first step that only records, the wrap of the yaw and
// the pitch limit.

#include <gtest/gtest.h>

#include "Root/Player/Hud/JoystickRight.h"
#include "common/LocalSettingsDouble.h"
#include "common/PlayerFixtures.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"

namespace corvel::testing::player {
namespace {

// The yaw, pitch and stick position are static members of JoystickRight and outlive each test's
// world, so they are reset both before and after every test.
struct LookStick : ::testing::Test {
    platform::engine::testing::TestWorld w;
    LocalSettingsDouble settings;
    DebugLog debug;
    JoystickRight* stick = nullptr;
    void SetUp() override {
        JoystickRight::ResetLookState();
        w->App().SetScreenSize(1080, 2400);
        stick = &w.Add<JoystickRight>("Player");
        stick->Configure(settings, debug);
        auto& background = w.Create("StickBackground");
        stick->backgroundImage = &background.GetTransform();
        stick->stick = &w.Create("Knob", &background.GetTransform()).GetTransform();
        // Runs the first frame only after both transforms are assigned, so the stick starts with
        // them in place.
        w.Step();
    }
    void TearDown() override { JoystickRight::ResetLookState(); }
    // Plays one whole touch: the first point serves as press and start, the others as moves, and
    // the last again as the release. The list must hold at least one point.
    void Drag(std::initializer_list<glm::vec2> steps) {
        auto it = steps.begin();
        stick->OnStickyPointerDown(*it);
        stick->OnStartMoving(*it);
        for (++it; it != steps.end(); ++it)
            stick->Move(*it);
        stick->OnStickyPointerUp(steps.end()[-1]);
    }
};

TEST_F(LookStick, AFullStickOfTravelAfterTheFirstStepTurnsFourteenPointFourDegrees) {
    EXPECT_EQ(stick->stickMovement, 139);
    EXPECT_FLOAT_EQ(stick->DragFactor(), 1.44f);
    // The step to 501 only records. The next covers 139 pixels, one full stickMovement, which is
    // worth 10 degrees times the factor 1.44.
    Drag({{500, 500}, {501, 500}, {640, 500}});
    EXPECT_NEAR(JoystickRight::rotX, 14.4f, 1e-3f);
    EXPECT_EQ(JoystickRight::positionX, 0.0f) << "the stick returns to the centre";
}

TEST_F(LookStick, AStepBackToTheStartTurnsNothingAndTheNextOnlyRecords) {
    // The finger ends 20 pixels right of the press, which would be about 2.07 degrees if the last
    // step counted.
    Drag({{500, 500}, {510, 500}, {500, 500}, {520, 500}});
    EXPECT_EQ(JoystickRight::rotX, 0.0f);
}

TEST_F(LookStick, TheYawWrapsAndThePitchIsClamped) {
    JoystickRight::rotX = 355;
    // The second step is sized to turn exactly 10 degrees: 355 + 10 = 365 wraps to 5, and the
    // mirrored drag takes -355 to -5, keeping its sign.
    Drag({{500, 500}, {501, 500}, {501 + 139.0f / 1.44f, 500}});
    EXPECT_NEAR(JoystickRight::rotX, 5.0f, 1e-3f);
    JoystickRight::rotX = -355;
    Drag({{500, 500}, {501, 500}, {501 - 139.0f / 1.44f, 500}});
    EXPECT_NEAR(JoystickRight::rotX, -5.0f, 1e-3f);
    // The long step is 3499 pixels, some 362 degrees at the yaw's rate, so only the clamp can
    // leave 45.
    Drag({{500, 500}, {500, 499}, {500, -3000}});
    EXPECT_FLOAT_EQ(JoystickRight::rotY, 45.0f) << "dragging down looks down, never past the limit";
}

TEST_F(LookStick, AimAndAimAssistSlowTheDrag) {
    stick->OnAimAssist(true, false);
    EXPECT_NEAR(stick->DragFactor(), 1.44f * 0.2f, 1e-6f);
    stick->OnAimAssist(false, false);
    // With both flags set the factor is 0.05, not the product of the 0.2 and 0.15 that the other
    // cases give.
    stick->AimChange(true, true);
    EXPECT_NEAR(stick->DragFactor(), 1.44f * 0.05f, 1e-6f);
    stick->AimChange(true, false);
    EXPECT_NEAR(stick->DragFactor(), 1.44f * 0.15f, 1e-6f);
    settings.aim = 100;
    stick->SensitivityChange();
    // Aiming is switched off again so that 2.4 is the plain factor for the new setting, with no
    // slowdown in it.
    stick->AimChange(false, false);
    EXPECT_NEAR(stick->DragFactor(), 2.4f, 1e-6f);
}

}  // namespace
}  // namespace corvel::testing::player

// The small scene stand-ins: off-screen indicators, the lightmap blend, the sky's time of day and
// the line renderer's points.

#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/LightmapBlender.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/ProceduralSky.h"

namespace platform::render::testing {
namespace {

using engine::testing::TestWorld;

// Checks small scene components by driving them with steps or direct calls and reading their
// public state. This fixture sets up a 1000 by 500 screen, a tagged main camera and an indicator
// whose border is shrunk to 0.8. The half sizes 500 and 250 become 400 and 200 around the centre
// (500, 250), so off-screen positions are expected on x from 100 to 900 and y from 50 to 450. The
// later tests need no fixture and build their own worlds.
class Indicators : public ::testing::Test {
protected:
    Indicators() {
        w->App().SetScreenSize(1000, 500);
        engine::GameObject& cam = w.Create("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        indicator = &w.Add<OffScreenIndicator>("HUD");
        indicator->screenBoundOffset = 0.8f;
    }
    engine::Transform& Target(glm::vec3 p) {
        engine::Transform& t = w.Create("Enemy").GetTransform();
        t.SetPosition(p);
        return t;
    }
    // For tests that track one target at a time; front() needs a list that is not empty.
    const IndicatorState& Only() {
        EXPECT_EQ(indicator->Indicators().size(), 1u);
        return indicator->Indicators().front();
    }
    TestWorld w;
    OffScreenIndicator* indicator = nullptr;
};

TEST_F(Indicators, ATargetInViewIsOnScreenAtItsScreenPoint) {
    indicator->AddIndicator(Target({0, 0, 10}), 0);
    // The state is worked out during a step. Other tests call Refresh to get it without running
    // the world.
    w.Step();
    EXPECT_TRUE(Only().onScreen);
    EXPECT_NEAR(Only().screenPosition.x, 500.0f, 1e-2f);
    EXPECT_NEAR(Only().screenPosition.y, 250.0f, 1e-2f);
}

TEST_F(Indicators, TargetsOutOfViewSitOnTheShrunkBorderTowardThemAndBehindIsMirrored) {
    struct Case {
        glm::vec3 target;
        glm::vec2 position;
        float angle;
    };
    // Behind the camera the depth is negative, and dividing by it would flip left and right. The
    // third target must therefore be mirrored back to land at x = 900, while the last has no
    // sideways direction at all and goes to the bottom.
    const Case cases[] = {
        {{100, 0, 10}, {900, 250}, 0.0f},    // far right
        {{0, -100, 10}, {500, 50}, -90.0f},  // far below
        {{30, 0, -10}, {900, 250}, 0.0f},    // behind, to the right: still shown on the right
        {{0, 0, -10}, {500, 50}, -90.0f},    // straight behind: at the bottom
    };
    for (const Case& c : cases) {
        engine::Transform& t = Target(c.target);
        indicator->AddIndicator(t, 0);
        indicator->Refresh();
        const IndicatorState& s = Only();
        EXPECT_FALSE(s.onScreen);
        EXPECT_NEAR(s.screenPosition.x, c.position.x, 0.5f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR(s.screenPosition.y, c.position.y, 0.5f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR(std::abs(s.angle), std::abs(c.angle), 0.5f);
        // Removed before the next round, so that Only() again finds a single entry. The result is
        // true for a tracked target and, as the last check shows, false for one that was never
        // added.
        EXPECT_TRUE(indicator->RemoveIndicator(t));
    }
    EXPECT_FALSE(indicator->RemoveIndicator(Target({0, 0, 1})));
}

TEST_F(Indicators, ReAddingChangesTheKindAndDestroyedTargetsAreDropped) {
    engine::Transform& t = Target({0, 0, 10});
    indicator->AddIndicator(t, 0);
    // The target is the key: adding it again changes the kind from 0 to 2 and leaves one entry.
    indicator->AddIndicator(t, 2);
    EXPECT_EQ(Only().indicatorType, 2);
    w->Destroy(t.GetGameObject());
    // The entry is checked after the world has run on, not directly after Destroy.
    w.Step(2);
    EXPECT_TRUE(indicator->Indicators().empty());
}

TEST_F(Indicators, WithoutAMainCameraEveryIndicatorIsOffScreenAtTheCentre) {
    // The camera still exists and is enabled; losing the tag alone takes it out of the lookup. The
    // target is one that would otherwise be in view.
    w->FindWithTag("MainCamera")->SetTag("Untagged");
    indicator->AddIndicator(Target({0, 0, 10}), 0);
    indicator->Refresh();
    EXPECT_FALSE(Only().onScreen);
    EXPECT_EQ(Only().screenPosition, glm::vec2(500, 250));
}

TEST(LightmapBlend, StartsOnTheFlagRunsItsLengthOnGameTimeAndReportsTheEndOnce) {
    // Steps of 0.1 s against a length of 1 s: five steps give a factor of 0.5, and six more pass
    // the end at 1.1 s, where the factor stays at 1.
    TestWorld w({.dt = 0.1f});
    auto& blender = w.Add<LightmapBlender>("Level");
    int finished = 0;
    blender.blendFinishedEvent.Add([&] { ++finished; });
    blender.blendLength = 1.0f;
    w.Step(3);
    EXPECT_FALSE(blender.IsBlending());
    blender.startBlend = true;
    w.Step(5);
    EXPECT_TRUE(blender.IsBlending());
    // The blender clears the flag when it starts, so setting it again later asks for a new blend.
    EXPECT_FALSE(blender.startBlend);
    EXPECT_NEAR(blender.BlendFactor(), 0.5f, 1e-4f);
    w.Step(6);
    EXPECT_FLOAT_EQ(blender.BlendFactor(), 1.0f);
    EXPECT_EQ(finished, 1);

    // Elapsed time divided by this length would have no usable value, so the end has to be reached
    // without it, within one step.
    blender.blendLength = 0.0f;
    blender.startBlend = true;
    w.Step();
    EXPECT_EQ(finished, 2) << "a blend without length ends at once";
}

TEST(Sky, TimeOfDayKeepsZeroToOneAndWrapsTheRest) {
    TestWorld w;
    auto& sky = w.Add<ProceduralSky>("Sky");
    // Exactly 1 is kept and does not wrap to 0. Outside the range whole days drop out: 1.25
    // becomes 0.25 and -0.25 becomes 0.75. The last entry leaves 0.75 behind, which the NaN check
    // below relies on.
    const std::pair<float, float> cases[] = {
        {0.733f, 0.733f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.25f, 0.25f}, {-0.25f, 0.75f}};
    for (const auto& [in, out] : cases) {
        sky.SetTimeOfDay(in);
        EXPECT_NEAR(sky.TimeOfDay(), out, 1e-6f) << in;
    }
    sky.SetTimeOfDay(std::nanf(""));
    EXPECT_NEAR(sky.TimeOfDay(), 0.75f, 1e-6f) << "not a number changes nothing";
}

TEST(Line, PointsAreCheckedAgainstTheCount) {
    TestWorld w;
    auto& line = w.Add<LineRenderer>("Path");
    // The count decides which indices are valid, here 0 and 1, so it must be set before the
    // points. A point not yet set reads as zero.
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(1), glm::vec3(1, 2, 3));
    EXPECT_EQ(line.GetPosition(0), glm::vec3(0));
    EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);
    EXPECT_THROW((void)line.GetPosition(-1), std::out_of_range);
    EXPECT_THROW(line.SetPositionCount(-1), std::invalid_argument);
    // Setting the whole list also sets the count, from 2 to 3, with no separate call.
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(line.PositionCount(), 3);
}

}  // namespace
}  // namespace platform::render::testing

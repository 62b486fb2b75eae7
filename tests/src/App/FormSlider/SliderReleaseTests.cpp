// The slider's release mark: a press sets it, a release clears it only at or above the dead
// threshold. Driven through the UI event system, as a player's touch would.

#include <gtest/gtest.h>

#include "App/FormSlider/SliderRelease.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "engine_testkit/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestDriver.h"

using namespace Corvel::App;
using namespace Corvel::App::FormSlider;

namespace corvel::testing::app {
namespace {

using platform::ui::RectTransform;

// The world holds one canvas with a single slider on it. With no position set, the 100 wide bar
// sits around the middle of the 800 wide screen, and every x in the tests rests on that.
class SliderReleaseTest : public ::testing::Test {
protected:
    SliderReleaseTest() {
        world.Module<platform::ui::CanvasSystem>().SetScreenSize({800, 600});
        auto& canvas = world.CreateGameObject("Canvas").AddComponent<platform::ui::Canvas>();
        auto& go = world.CreateGameObject("Slider", &canvas.GetTransform());
        RectTransform::Ensure(go).SetSizeDelta({100, 20});  // x 350..450
        go.AddComponent<platform::ui::Image>();
        slider = &go.AddComponent<platform::ui::Slider>();
        release = &go.AddComponent<SliderRelease>();
        release->Configure(bus);
        w.Step();
    }

    // Presses at the start of the bar, drags to the value and lets go there.
    void PressDragRelease(float value) {
        // The press lands at x 350, the left end of the bar, and y 300 is half of the 600 high
        // screen, so the pointer stays on the bar for the whole drag.
        const glm::vec2 from{350.0f, 300.0f};
        // The bar is 100 wide, so 0.05 ends at x 355, 0.12 at 362 and 0.6 at 410. Changing the
        // size in the constructor means changing both points here.
        const glm::vec2 to{350.0f + 100.0f * value, 300.0f};
        driver.Press(from);
        driver.MoveTo(to);
        driver.Release(to);
    }

    // Declared first because world refers into it and driver is built from world.
    platform::engine::testing::TestWorld w;
    platform::engine::World& world = w.GetWorld();
    Services::EventDispatcher::EventDispatcher bus;
    platform::ui::Slider* slider = nullptr;
    SliderRelease* release = nullptr;
    platform::ui::UiTestDriver driver{world};
};

// The first check ties the numbers used in these tests to the constant: 0.05 has to stay below the
// threshold for the kept mark to mean anything.
TEST_F(SliderReleaseTest, APressMarksTheSliderHeldAndAReleaseBelowTheThresholdKeepsTheMark) {
    EXPECT_FLOAT_EQ(SliderRelease::DeadThreshold, 0.12f);
    EXPECT_FALSE(release->IsDown());
    PressDragRelease(0.05f);
    EXPECT_NEAR(slider->Value(), 0.05f, 1e-5f);
    EXPECT_TRUE(release->IsDown());
}

TEST_F(SliderReleaseTest, AReleaseAtOrAboveTheThresholdClearsTheMark) {
    // Each pass starts with its own press, which sets the mark again, so the second value is
    // judged afresh. 0.12 is the boundary itself and must clear the mark.
    for (float value : {0.12f, 0.6f}) {
        PressDragRelease(value);
        EXPECT_GE(slider->Value(), SliderRelease::DeadThreshold);
        EXPECT_FALSE(release->IsDown()) << value;
    }
}

// The handlers are called directly, without the driver. A single press is followed by two
// releases: at 0.11 the mark stays, at 0.12 it goes, so each release reads the slider's value
// anew.
TEST_F(SliderReleaseTest, ThePointerEventsAloneDecideFromTheValueAtTheRelease) {
    platform::ui::PointerEventData e;
    release->OnPointerDown(e);
    slider->SetValue(0.11f);
    release->OnPointerUp(e);
    EXPECT_TRUE(release->IsDown());
    slider->SetValue(0.12f);
    release->OnPointerUp(e);
    EXPECT_FALSE(release->IsDown());
}

}  // namespace
}  // namespace corvel::testing::app

// Window transitions on real time: the entrance fades in over the whole slide and ends with it;
// the exit fades out in half the time and ends then, while the window slides on.

#include <gtest/gtest.h>

#include "View/Transitions/FadeIn.h"
#include "View/Transitions/FadeOut.h"
#include "engine_testkit/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace Corvel::View::Transitions;

namespace corvel::testing::view {
namespace {

// Builds a window with a rectangle and a canvas group under a canvas, ready to be slid and faded.
// The world is a member, so it exists before the constructor body creates objects in it.
class Transition : public ::testing::Test {
protected:
    Transition() {
        auto& canvas = w.Add<platform::ui::Canvas>("Canvas");
        auto& go = w.Create("Window", &canvas.GetTransform());
        rect = &platform::ui::RectTransform::Ensure(go);
        group = &go.AddComponent<platform::ui::CanvasGroup>();
        // With game time stopped, a transition that counted scaled time would never advance and
        // the tests below would fail.
        w.Loop().SetTimeScale(0.0f);  // a pop-up holds the game
    }
    // Five steps of 0.05 s make 0.25 s, half of the 0.5 s slides used below; ten steps complete
    // one.
    platform::engine::testing::TestWorld w{{.dt = 0.05f}};
    platform::ui::RectTransform* rect = nullptr;
    platform::ui::CanvasGroup* group = nullptr;
};

TEST_F(Transition, TheEntranceEndsAtRestAndOpaqueWithTheSlide) {
    FadeIn fade;
    auto task = fade.Execute(*rect, {0.0f, -2000.0f}, {0.0f, 0.0f}, 0.5f);
    // Start position and alpha are applied by Execute itself, before any step, so the window does
    // not show a frame in its old state.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, -2000.0f));
    w.Step(5);  // 0.25 s
    EXPECT_FALSE(task.IsCompleted());
    // The fade is linear, 0.25 / 0.5 = 0.5, while the position is eased.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_GT(rect->AnchoredPosition().y, -1000.0f) << "ease out: more than half the way at half the time";
    w.Step(5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
}

TEST_F(Transition, TheExitEndsWithItsFadeAtHalfTheDurationAndTheSlideGoesOn) {
    FadeOut fade;
    auto task = fade.Execute(*rect, {0.0f, 0.0f}, {0.0f, -2000.0f}, 0.5f);
    EXPECT_EQ(group->alpha, 1.0f);
    w.Step(5);  // 0.25 s
    // The task reports the end of the fade, not of the slide, so a caller that awaits it continues
    // while the rectangle is still moving.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_GT(rect->AnchoredPosition().y, -1000.0f) << "ease in: less than half the way at half the time";
    w.Step(5);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, -2000.0f));
}

TEST_F(Transition, AWindowWithoutACanvasGroupCannotBeFaded) {
    group->GetWorld().Destroy(*group);
    // The step comes before Execute so that the destroyed group is gone when the fade looks for
    // it.
    w.Step();
    FadeIn fade;
    auto task = fade.Execute(*rect, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.5f);
    // Execute does not throw here; the error travels in the task and comes out when Result is
    // called.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::invalid_argument);
}

}  // namespace
}  // namespace corvel::testing::view

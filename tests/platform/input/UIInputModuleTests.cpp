// Touches reaching the UI: a tap on a button clicks it once, in the frame the release is applied;
// a touch that ends off the button clicks nothing.

#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/input/UIInputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::input::testing {
namespace {

TEST(UIInputModule, ATapOnAButtonClicksItOnceAndATouchEndingElsewhereDoesNot) {
    engine::testing::TestWorld w;
    w->Module<ui::CanvasSystem>().SetScreenSize({800.0f, 600.0f});
    auto& canvas = w.Add<ui::Canvas>("Canvas");
    auto& go = w.Create("Play", &canvas.GetTransform());
    auto& rect = ui::RectTransform::Ensure(go);
    rect.SetSizeDelta({200.0f, 100.0f});
    go.AddComponent<ui::Image>();
    auto& button = go.AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    w->Module<UIInputModule>();
    auto& touch = w->Module<InputSystem>().GetTouchscreen();
    w.Step();

    touch.QueueBegin(1, {400.0f, 300.0f});
    w.Step();
    touch.QueueEnd(1, {405.0f, 302.0f});
    EXPECT_EQ(clicks, 0) << "not before the release is applied";
    w.Step();
    EXPECT_EQ(clicks, 1);

    touch.QueueBegin(2, {400.0f, 300.0f});
    w.Step();
    touch.QueueMove(2, {40.0f, 30.0f});
    w.Step();
    touch.QueueEnd(2, {40.0f, 30.0f});
    w.Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::input::testing

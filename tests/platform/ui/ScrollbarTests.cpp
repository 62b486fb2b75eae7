// The scroll bar's handle: its share and place along the bar, clamped, in each direction.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace platform::ui::testing {
namespace {

// Sets a bar's size, value and direction and reads the outcome from the handle's anchors, which
// are fractions of the bar. A second test counts change callbacks to tell real changes from
// repeated ones.
class ScrollbarTest : public UiFixture {};

TEST_F(ScrollbarTest, TheHandleCoversTheSizeAtTheValueAlongTheBar) {
    auto& bar = MakeWith<Scrollbar>("Bar", {200.0f, 20.0f});
    RectTransform& handle = Make("Handle", {0, 0}, {0, 0}, &RectTransform::Ensure(bar.GetGameObject()));
    bar.SetHandleRect(&handle);
    bar.SetSize(0.7f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.7f);
    // The handle starts at value x (1 - size) = 1 x 0.3 and ends 0.7 further on, at 1.
    bar.SetValue(1.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 1.0f);
    // Along y the value 1 now puts the handle at the bottom, and x goes back to the full width.
    bar.SetDirection(Scrollbar::Direction::TopToBottom);
    EXPECT_FLOAT_EQ(handle.AnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().y, 0.7f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 1.0f);
}

TEST_F(ScrollbarTest, ValuesClampToZeroToOneAndOnlyAChangedValueIsAnnounced) {
    auto& bar = MakeWith<Scrollbar>("Bar");
    int announced = 0;
    bar.onValueChanged.Add([&](float) { ++announced; });
    bar.SetSize(-0.5f);
    EXPECT_EQ(bar.Size(), 0.0f);
    bar.SetSize(1.5f);
    EXPECT_EQ(bar.Size(), 1.0f);
    // NaN becomes 0, already the value, so nothing is announced.
    bar.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.Value(), 0.0f);
    EXPECT_EQ(announced, 0);
    bar.SetValue(2.0f);
    bar.SetValue(1.0f);
    EXPECT_EQ(bar.Value(), 1.0f);
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace platform::ui::testing

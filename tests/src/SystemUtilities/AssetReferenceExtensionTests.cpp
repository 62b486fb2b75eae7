// The layout helpers of AssetReferenceExtension: taking another rectangle's place, and scrolling a
// child into view.

#include <gtest/gtest.h>

#include "SystemUtilities/AssetReferenceExtension.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace Corvel::SystemUtilities;

namespace corvel::testing::shared {
namespace {

using platform::ui::RectTransform;

// Builds rectangles on an 800 x 600 canvas, whose middle, (400, 300), enters the expected
// positions. world refers into w and so has to be declared after it.
class LayoutHelpers : public ::testing::Test {
protected:
    LayoutHelpers() {
        world.Module<platform::ui::CanvasSystem>().SetScreenSize({800, 600});
        canvas = &world.CreateGameObject("Canvas").AddComponent<platform::ui::Canvas>();
    }

    RectTransform& Make(const char* name, glm::vec2 size, glm::vec2 position,
                        RectTransform* parent = nullptr) {
        auto& go = world.CreateGameObject(
            name, parent != nullptr ? &parent->GetTransform() : &canvas->GetTransform());
        RectTransform& rt = RectTransform::Ensure(go);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    // A 200 x 300 scroll view whose content (anchored at its top) holds rows 50 high, row i at
    // anchored y = -50 i.
    platform::ui::ScrollRect& ScrollWithRows(int rows) {
        RectTransform& view = Make("Scroll", {200, 300}, {0, 0});
        auto& scroll = view.GetGameObject().AddComponent<platform::ui::ScrollRect>();
        RectTransform& content = Make("Content", {200, 50.0f * static_cast<float>(rows)}, {0, 0}, &view);
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({1, 1});
        content.SetPivot({0.5f, 1});
        // With the anchors spread across the view's width, a size delta of 0 means the full 200.
        // The size is set again because it is relative to the anchors, which have just changed.
        content.SetSizeDelta({0, 50.0f * static_cast<float>(rows)});
        content.SetAnchoredPosition({0, 0});
        for (int i = 0; i < rows; ++i) {
            RectTransform& row = Make("Row", {200, 50}, {0, -50.0f * static_cast<float>(i)}, &content);
            row.SetAnchorMin({0, 1});
            row.SetAnchorMax({0, 1});
            row.SetPivot({0, 1});
            // Set again after the anchors and the pivot, since the position is measured between
            // them.
            row.SetAnchoredPosition({0, -50.0f * static_cast<float>(i)});
            rowsMade.push_back(&row);
        }
        scroll.content = &content;
        scroll.viewport = &view;
        return scroll;
    }

    platform::engine::testing::TestWorld w;
    platform::engine::World& world = w.GetWorld();
    platform::ui::Canvas* canvas = nullptr;
    // Rows of every ScrollWithRows call in a test pile up here, so index i is row i of the first
    // call that made rows.
    std::vector<RectTransform*> rowsMade;
};

TEST_F(LayoutHelpers, MatchOtherTakesPositionScaleSizeAndLastThePivot) {
    RectTransform& other = Make("Other", {120, 80}, {100, 50});
    other.SetLocalScale({1.5f, 1.5f, 1});
    RectTransform& rt = Make("Rt", {10, 10}, {-200, -100});
    AssetReferenceExtension::MatchOther(rt, other);
    EXPECT_EQ(rt.Position(), other.Position());
    EXPECT_EQ(rt.LocalScale(), glm::vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(rt.GetRect().Size(), glm::vec2(120, 80));

    // With stretched anchors the size is set under them, and a different pivot, set last, keeps the
    // anchored position.
    RectTransform& stretched = Make("Stretched", {0, 0}, {0, 0});
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    other.SetPivot({0, 0});
    AssetReferenceExtension::MatchOther(stretched, other);
    EXPECT_EQ(stretched.GetRect().Size(), glm::vec2(120, 80));
    // The size delta is the size minus the span of the anchors: 120 - 800 = -680 and 80 - 600 =
    // -520.
    EXPECT_EQ(stretched.SizeDelta(), glm::vec2(120 - 800, 80 - 600));
    EXPECT_EQ(stretched.Pivot(), glm::vec2(0, 0));
    const glm::vec3 otherBefore = other.Position();
    // The offset counts from the canvas middle because it was worked out with the old, central
    // pivot; moving the pivot to the corner afterwards leaves it alone.
    EXPECT_EQ(glm::vec2(stretched.AnchoredPosition()), glm::vec2(otherBefore) - glm::vec2(400, 300));
}

// One scroll request and the content position it must lead to. A larger y moves the content up and
// shows lower rows.
struct VisibilityCase {
    const char* name;
    float contentY;  // content anchored y before
    int row;
    float margin;
    float contentYAfter;
};

TEST_F(LayoutHelpers, EnsureVisibilityScrollsJustFarEnough) {
    platform::ui::ScrollRect& scroll = ScrollWithRows(20);
    const VisibilityCase cases[] = {
        {"already inside", 0, 2, 0, 0},
        {"below the view", 0, 8, 0, 150},  // row 8 spans -400..-450; view bottom at -300
        {"below with margin", 0, 8, 10, 160},
        {"above the view", 300, 2, 0, 100},  // row 2 top -100; visible top -300
        {"above with margin", 300, 2, 5, 95},
    };
    for (const VisibilityCase& c : cases) {
        // Each case sets its own start, since the call moves the content that the cases share.
        // With y at 300 the view shows -300 to -600, so row 2, with its top at -100, needs y =
        // 100, and a margin of 5 lowers that to 95.
        scroll.content->SetAnchoredPosition({0, c.contentY});
        AssetReferenceExtension::EnsureVisibility(scroll, *rowsMade[static_cast<std::size_t>(c.row)],
                                                  c.margin);
        EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().y, c.contentYAfter) << c.name;
    }
    platform::ui::ScrollRect& empty = ScrollWithRows(0);
    // Without content the call has nothing to move and must simply return. This view has no rows,
    // so rowsMade[0] is a row of the first view.
    empty.content.Reset();
    AssetReferenceExtension::EnsureVisibility(empty, *rowsMade[0], 0);
}

TEST_F(LayoutHelpers, TheSnapPositionIsMinusViewportPlusChildLocalPositions) {
    platform::ui::ScrollRect& scroll = ScrollWithRows(10);
    const std::uint64_t before = world.Module<platform::ui::CanvasSystem>().LayoutPasses();
    const glm::vec2 snap =
        AssetReferenceExtension::GetSnapToPositionToBringChildIntoView(scroll, *rowsMade[4]);
    EXPECT_EQ(world.Module<platform::ui::CanvasSystem>().LayoutPasses(), before + 1)
        << "the layout is brought up to date";
    const glm::vec3 v = scroll.ViewRect().GetTransform().LocalPosition();
    const glm::vec3 c = rowsMade[4]->GetTransform().LocalPosition();
    EXPECT_EQ(snap, glm::vec2(-(v.x + c.x), -(v.y + c.y)));
    // The content is 200 wide with its pivot in the middle, so a row at its left edge has x =
    // -100, and row 4 lies 4 * 50 = 200 down. The view sits at (0, 0), so the negated sum is (100,
    // 200).
    EXPECT_EQ(snap, glm::vec2(100, 200)) << "row 4 sits at (-100, -200) in the content";
}

}  // namespace
}  // namespace corvel::testing::shared

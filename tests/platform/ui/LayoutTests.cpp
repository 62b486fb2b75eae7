// Layout groups and size fitters, run by the canvas layout pass: once a frame and on demand.

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui::testing {
namespace {

using testing::UiFixture;

// Measures where a layout has put a child. Rectangles change only when a layout pass runs, so each
// test forces one or steps the world before measuring.
class Layout : public UiFixture {
protected:
    // The child's lower-left corner relative to the parent's upper-left corner (x right, y down).
    static glm::vec2 FromTopLeft(const RectTransform& child, const RectTransform& parent) {
        const Rect p = parent.GetRect();
        // Rectangles grow upwards from their lower edge, so the top edge is y + height. Going
        // through screen space makes the result independent of either pivot.
        const glm::vec2 parentTopLeft = parent.LocalToScreen({p.x, p.y + p.height});
        const Rect c = child.GetRect();
        const glm::vec2 childTopLeft = child.LocalToScreen({c.x, c.y + c.height});
        // The y difference is taken the other way round, which turns the upward screen axis into a
        // distance down from the parent's top.
        return {childTopLeft.x - parentTopLeft.x, parentTopLeft.y - childTopLeft.y};
    }
};

TEST_F(Layout, AColumnStacksChildrenTopDownWithPaddingSpacingAndAlignment) {
    RectTransform& panel = Make("Panel", {300, 400});
    auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {10, 10, 20, 0};
    column.spacing = 5;
    // Forced expansion is on unless switched off. Left on, it would share out the spare space and
    // the children would not sit packed at the top.
    column.childForceExpandHeight = false;
    column.childForceExpandWidth = false;
    column.childAlignment = TextAnchor::UpperCenter;
    RectTransform& a = Make("A", {100, 50}, {}, &panel);
    RectTransform& hidden = Make("Hidden", {100, 50}, {}, &panel);
    RectTransform& b = Make("B", {200, 30}, {}, &panel);
    hidden.GetGameObject().SetActive(false);

    Canvas::ForceUpdateCanvases(w.GetWorld());
    EXPECT_EQ(FromTopLeft(a, panel), glm::vec2(100, 20));  // (280 - 100) / 2 + 10
    // The top padding, the first child and one gap give 20 + 50 + 5 = 75. Across, (280 - 200) / 2
    // + 10 = 50. Had the hidden child counted, B would sit at 130.
    EXPECT_EQ(FromTopLeft(b, panel), glm::vec2(50, 75)) << "inactive children take no place";
    // The widest child plus the side paddings is 200 + 20 = 220. The height is 20 + 50 + 5 + 30 =
    // 105 with no padding below.
    EXPECT_EQ(column.PreferredSize(), glm::vec2(220, 105));
}

TEST_F(Layout, ARowWithControlledForcedExpansionSharesTheWidthAndFillsTheHeight) {
    RectTransform& bar = Make("Bar", {310, 60});
    auto& row = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 5;
    // With control on, the group sets the sizes itself: the two gaps leave 310 - 10 = 300, so each
    // of the three cells gets 100 and starts 105 after the one before. Their own size of 10 x 10
    // is ignored.
    row.childControlWidth = true;
    row.childControlHeight = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(&Make("Cell" + std::to_string(i), {10, 10}, {}, &bar));
    w.Step();  // the pass runs in the frame's late update
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->GetRect().Size(), glm::vec2(100, 60));
        EXPECT_EQ(FromTopLeft(*cells[static_cast<std::size_t>(i)], bar),
                  glm::vec2(105.0f * static_cast<float>(i), 0));
    }
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    Axis axis;
    GridLayoutGroup::Constraint constraint;
    // Number of columns or rows, depending on the constraint. The flexible case passes 0 and takes
    // its row length from the panel's width.
    int count;
    glm::vec2 fifth;  // where the last of 5 children goes, from the top-left
};

TEST_F(Layout, AGridFillsCellsFromItsCornerAlongItsAxis) {
    using C = GridLayoutGroup::Corner;
    using K = GridLayoutGroup::Constraint;
    // Cells repeat every 50 + 10 = 60 units. With two columns the fifth child opens the third row,
    // at y = 120. Starting from the right puts it at x = 60, the right column of the two, not the
    // right edge of the 170 wide panel. Starting from below, the third row is the top one, at y =
    // 0.
    const GridCase cases[] = {
        {"flexible rows", C::UpperLeft, Axis::Horizontal, K::Flexible, 0, {60, 60}},  // 3 per row
        {"two columns", C::UpperLeft, Axis::Horizontal, K::FixedColumnCount, 2, {0, 120}},
        {"from the right", C::UpperRight, Axis::Horizontal, K::FixedColumnCount, 2, {60, 120}},
        {"columns first", C::UpperLeft, Axis::Vertical, K::FixedRowCount, 2, {120, 0}},
        {"from below", C::LowerLeft, Axis::Horizontal, K::FixedColumnCount, 2, {0, 0}},
    };
    for (const GridCase& c : cases) {
        RectTransform& panel = Make(std::string("Grid ") + c.name, {170, 300});
        auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
        grid.cellSize = {50, 50};
        grid.spacing = {10, 10};
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        std::vector<RectTransform*> kids;
        for (int i = 0; i < 5; ++i)
            kids.push_back(&Make("K", {1, 1}, {}, &panel));
        Canvas::ForceUpdateCanvases(w.GetWorld());
        EXPECT_EQ(kids[4]->GetRect().Size(), glm::vec2(50, 50)) << c.name;
        EXPECT_EQ(FromTopLeft(*kids[4], panel), c.fifth) << c.name;
        // Takes the finished panel out of the layout, so later cases are not laid out together
        // with it.
        panel.GetGameObject().SetActive(false);
    }
}

TEST_F(Layout, AFitterSizesContentToItsGroupBeforeTheParentPlacesIt) {
    RectTransform& list = Make("List", {400, 500});
    auto& outer = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    outer.childForceExpandHeight = false;
    outer.spacing = 10;
    RectTransform& section = Make("Section", {400, 10}, {}, &list);
    auto& inner = section.GetGameObject().AddComponent<GridLayoutGroup>();
    inner.cellSize = {100, 40};
    inner.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    inner.constraintCount = 4;
    section.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 6; ++i)
        Make("Level", {1, 1}, {}, &section);
    RectTransform& after = Make("After", {400, 20}, {}, &list);

    Canvas::ForceUpdateCanvases(w.GetWorld());
    EXPECT_FLOAT_EQ(section.GetRect().height, 80);
    // Six cells in four columns make two rows of 40, so the section is 80 high and After starts at
    // 80 + 10 = 90. If the list were placed before the fitter ran, the old height of 10 would put
    // After at 20.
    EXPECT_EQ(FromTopLeft(after, list), glm::vec2(0, 90));
    const std::uint64_t passes = w->Module<CanvasSystem>().LayoutPasses();
    w.Step(2);
    // One pass per frame, and the forced pass above has already been counted in passes.
    EXPECT_EQ(w->Module<CanvasSystem>().LayoutPasses(), passes + 2);
    EXPECT_EQ(FromTopLeft(after, list), glm::vec2(0, 90))
        << "the same tree lays out the same way every frame";
}

TEST_F(Layout, AFittedTextTakesItsPreferredSize) {
    auto& text = MakeWith<Text>("Label", {1000, 10});
    text.SetFontSize(20);
    text.SetText("abcd\nab");
    auto& fitter = text.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Canvas::ForceUpdateCanvases(w.GetWorld());
    // The longer line has four characters and there are two lines, which at size 20 comes to 4 *
    // 10 wide and 2 * 20 high. The label starts at 1000 x 10, so one axis has to shrink and the
    // other to grow.
    EXPECT_EQ(text.GetRectTransform().GetRect().Size(), glm::vec2(40, 40));
}

}  // namespace
}  // namespace platform::ui::testing

// Rect transforms: the rectangle and the Transform's position follow from anchors, pivot, size delta
// and anchored position under the parent's rectangle, and stay consistent through changes.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Transform.h"

namespace platform::ui::testing {
namespace {

using testing::UiFixture;

// Adds nothing to UiFixture and just names the suite. The expected positions rely on its 800 x 600
// screen, whose centre is (400, 300).
class RectTransformGeometry : public UiFixture {};

// The inputs of one rect transform and what must follow from them. The rectangle is measured from
// the pivot, so a centred pivot gives negative x and y.
struct GeometryCase {
    const char* name;
    // Anchors and pivot are fractions of a rectangle, from 0 at the lower left to 1 at the upper
    // right. The other two are in pixels.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;          // in the child's own space
    glm::vec2 worldXY;  // screen position of the pivot
};

TEST_F(RectTransformGeometry, RectAndPositionFollowAnchorsPivotAndSizeUnderAParent) {
    // Parent: 400 x 200, centred on the 800 x 600 screen: its lower-left corner is at (200, 200).
    RectTransform& parent = Make("Parent", {400.0f, 200.0f});
    // The size is the span between the anchors plus the size delta. Stretched: 400 - 20 = 380 by
    // 200 - 10 = 190, and half of each lies left of and below the pivot. Top edge: the parent's
    // top is at y = 400, and the anchored position of -5 puts the pivot at 395.
    const GeometryCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {-50, -25, 100, 50},
         {400, 300}},
        {"lower-left anchor, pivot 0",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20},
         {0, 0, 100, 50},
         {210, 220}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {400, 300}},
        {"top edge, pivot top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 40},
         {0, -5},
         {-200, -40, 400, 40},
         {400, 395}},
        {"right anchor, pivot 1",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {60, 60},
         {-10, 0},
         {-60, -30, 60, 60},
         {590, 300}},
    };
    for (const GeometryCase& c : cases) {
        // Starts with no size and no offset, so that everything checked below comes from the
        // setters.
        RectTransform& child = Make(c.name, {0, 0}, {0, 0}, &parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child.GetRect(), c.rect) << c.name;
        const glm::vec3 world = child.Position();
        EXPECT_FLOAT_EQ(world.x, c.worldXY.x) << c.name;
        EXPECT_FLOAT_EQ(world.y, c.worldXY.y) << c.name;
        // Reads back what was set, which shows that deriving the position from it has not altered
        // it.
        EXPECT_EQ(child.AnchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformGeometry, ARootCanvasCoversTheScreenInPixelsAndFollowsItsSize) {
    RectTransform& rt = canvas->GetRectTransform();
    EXPECT_EQ(rt.GetRect().Size(), glm::vec2(800, 600));
    EXPECT_EQ(glm::vec2(rt.Position()), glm::vec2(400, 300));
    RectTransform& corner = Make("Corner", {10, 10});
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    // With anchors and pivot both at the upper right, the child's position is exactly the screen's
    // upper-right corner, whatever the child's size.
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({0, 0});
    // No step and no forced layout pass follows, so the new size has to reach the children within
    // this call.
    w->Module<CanvasSystem>().SetScreenSize({1000, 500});
    EXPECT_EQ(glm::vec2(corner.Position()), glm::vec2(1000, 500))
        << "an anchored child follows the screen at once";
    EXPECT_THROW(w->Module<CanvasSystem>().SetScreenSize({-1, 10}), std::invalid_argument);
    // Every comparison with NaN is false, so a plain test for negative sizes would not catch this
    // one.
    EXPECT_THROW(w->Module<CanvasSystem>().SetScreenSize({NAN, 10}), std::invalid_argument);
}

TEST_F(RectTransformGeometry, ResizingAParentKeepsChildrenAnchoredPositionsAndMovesThemWithTheirAnchors) {
    RectTransform& parent = Make("Parent", {400, 200});
    RectTransform& topRight = Make("TopRight", {20, 20}, {-10, -10}, &parent);
    topRight.SetAnchorMin({1, 1});
    topRight.SetAnchorMax({1, 1});
    RectTransform& grandchild = Make("Grandchild", {4, 4}, {1, 2}, &topRight);
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(topRight.AnchoredPosition(), glm::vec2(-10, -10));
    // The parent stays centred on (400, 300) and grows to a half size of 300 x 150, which moves
    // its upper-right corner to (700, 450). The child keeps its offset of -10 from that corner.
    EXPECT_EQ(glm::vec2(topRight.Position()), glm::vec2(400 + 300 - 10, 300 + 150 - 10));
    EXPECT_EQ(glm::vec2(grandchild.Position()), glm::vec2(691, 442))
        << "grandchildren move with their parent";
}

TEST_F(RectTransformGeometry, PivotAndAnchorChangesKeepTheAnchoredPositionSoTheRectMoves) {
    RectTransform& rt = Make("Box", {100, 100}, {10, 0});
    // The position stays at (410, 300), but the rectangle now starts there instead of reaching 50
    // to each side, so the box shifts up and right by 50 on the screen.
    rt.SetPivot({0, 0});
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(10, 0));
    EXPECT_EQ(rt.GetRect(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(glm::vec2(rt.Position()), glm::vec2(410, 300));
}

TEST_F(RectTransformGeometry, OffsetsAndSizeWithCurrentAnchorsEditTheEdges) {
    RectTransform& parent = Make("Parent", {400, 200});
    RectTransform& rt = Make("Stretch", {0, 0}, {0, 0}, &parent);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    // Offsets are the distances of the edges from their anchors. 10 from the left and 30 from the
    // right leave 400 - 40 = 360; 20 and 40 leave 200 - 60 = 140.
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.GetRect().Size(), glm::vec2(360, 140));
    EXPECT_EQ(rt.OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt.OffsetMax(), glm::vec2(-30, -40));
    // The anchors span the parent's 400, so a width of 100 needs a size delta of 100 - 400 = -300.
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt.GetRect().width, 100);
    EXPECT_FLOAT_EQ(rt.SizeDelta().x, -300) << "the size delta makes up for the stretched anchors";
    // Taken after the horizontal change, so the check below covers the vertical one by itself.
    const glm::vec2 before = rt.AnchoredPosition();
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(rt.GetRect().height, 50);
    EXPECT_EQ(rt.AnchoredPosition(), before);
}

TEST_F(RectTransformGeometry, MovesMadeThroughTheTransformAreTakenOver) {
    RectTransform& parent = Make("Parent", {400, 200});
    RectTransform& rt = Make("Box", {10, 10}, {5, 5}, &parent);
    rt.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(0, 0));
    // A world position is turned back into an anchored one: (300, 250) minus the parent's centre
    // (400, 300) gives (-100, -50).
    rt.GetTransform().SetPosition({300, 250, 7});
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(-100, -50));
    // The anchors sit at the parent's centre, which does not move when the parent shrinks.
    // Recomputing the position must also leave the z of 7 alone.
    parent.SetSizeDelta({200, 100});
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(-100, -50));
    EXPECT_FLOAT_EQ(rt.GetTransform().LocalPosition().z, 7) << "depth is never touched";
}

TEST_F(RectTransformGeometry, SetParentKeepsTheWorldPositionOrTheAnchoredPosition) {
    RectTransform& a = Make("A", {200, 200}, {-200, 0});
    RectTransform& b = Make("B", {100, 100}, {200, 0});
    RectTransform& child = Make("Child", {10, 10}, {20, 30}, &a);
    const glm::vec3 world = child.Position();
    // A is centred at (200, 300) and B at (600, 300). The child stays at (220, 330), so under B
    // its anchored position becomes 220 - 600 = -380 and 30.
    ASSERT_TRUE(child.SetParent(&b.GetTransform(), true));
    EXPECT_EQ(child.Position(), world);
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(-380, 30));
    // With false the anchored position is kept instead, so the child jumps to -380 from A's
    // centre, outside the screen.
    ASSERT_TRUE(child.SetParent(&a.GetTransform(), false));
    EXPECT_EQ(child.AnchoredPosition(), glm::vec2(-380, 30));
    EXPECT_EQ(glm::vec2(child.Position()), glm::vec2(200 - 380, 300 + 30));
    EXPECT_FALSE(a.SetParent(&child.GetTransform())) << "a cycle is refused";
    child.SetAsFirstSibling();
    EXPECT_EQ(child.GetSiblingIndex(), 0);
}

TEST_F(RectTransformGeometry, ScaleAndScreenConversionsGoThroughTheTransform) {
    RectTransform& rt = Make("Box", {100, 100}, {0, 0});
    rt.SetLocalScale({2, 2, 1});
    // Without the scale the box would end at (450, 350). Doubled around its pivot it reaches (500,
    // 400), so this point is inside.
    EXPECT_TRUE(rt.ContainsScreenPoint({490, 390}));
    EXPECT_FALSE(rt.ContainsScreenPoint({510, 300}));
    // Local coordinates are not scaled: 100 pixels right of the centre are 50 units in the box's
    // own space.
    EXPECT_EQ(rt.ScreenToLocal({500, 300}), glm::vec2(50, 0));
    const auto corners = rt.GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, both with the scale applied.
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(300, 200));
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(500, 400));
}

}  // namespace
}  // namespace platform::ui::testing

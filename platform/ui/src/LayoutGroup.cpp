/*
 * Arranges child rects in a row, a column or a grid, and resizes a rect to its preferred size.
 * Both arrangers read the group's own rect, then write each child with
 * SetInsetAndSizeFromParentEdge, which pins it to the parent's left and top edges. Sizes flow
 * upwards through PreferredSizeOf, which asks a nested group or a text; positions flow downwards
 * from the parent's rect. A parent's size must therefore be settled before its children are
 * placed.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {

void LayoutGroup::Awake() {
    RectTransform::Ensure(GetGameObject());
}

RectTransform& LayoutGroup::Self() const {
    return RectTransform::Ensure(GetGameObject());
}

// Sibling order becomes layout order. Inactive children and those without a RectTransform take up
// neither a slot nor spacing.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (engine::Transform* child : GetTransform().Children()) {
        if (!child->GetGameObject().ActiveInHierarchy()) continue;
        if (RectTransform* rt = RectTransform::Of(child->GetGameObject())) out.push_back(rt);
    }
    return out;
}

// The first enabled layout group on the object decides, then an enabled text, and failing both the
// current rect size. Groups call this for their own children, so nested groups are measured
// recursively.
glm::vec2 LayoutGroup::PreferredSizeOf(const RectTransform& rect) {
    const engine::GameObject& go = rect.GetGameObject();
    for (std::size_t i = 0, n = go.ComponentCount(); i < n; ++i) {
        auto* group = dynamic_cast<const LayoutGroup*>(&go.GetComponentAt(i));
        if (group != nullptr && group->IsActiveAndEnabled()) return group->PreferredSize();
    }
    if (const Text* text = go.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled())
        return text->PreferredSize();
    return rect.GetRect().Size();
}

namespace {

// Places a child along one axis: `start` from the parent's left (x) or top (y) edge.
void Place(RectTransform& child, int axis, float start, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, start, size);
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::Arrange(bool vertical) {
    RectTransform& self = Self();
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Rect rect = self.GetRect();
    const int main = vertical ? 1 : 0;
    const int cross = vertical ? 0 : 1;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const float padStart[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
    const float inner[2] = {rect.width - static_cast<float>(padding.Horizontal()),
                            rect.height - static_cast<float>(padding.Vertical())};
    const Axis axes[2] = {Axis::Horizontal, Axis::Vertical};

    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    float total = 0.0f;
    for (RectTransform* c : children) {
        // Read before placement, while a stretched child's size still comes from its anchors;
        // Place then turns this number into a fixed size.
        glm::vec2 s = c->GetRect().Size();
        const glm::vec2 preferred = (control[0] || control[1]) ? PreferredSizeOf(*c) : s;
        for (int a = 0; a < 2; ++a)
            if (control[a]) s[a] = preferred[a];
        sizes.push_back(s);
        total += s[main];
    }
    const float n = static_cast<float>(children.size());
    total += spacing * (n - 1.0f);
    const float free = inner[main] - total;
    // Inner width 300 with children of 100 and 50 and spacing 10 leaves 140 free. Shared out, each
    // slot grows by 70, to 170 and 120, at positions 0 and 180. Unshared, the row shifts as a
    // block, by 70 when centred. On overflow free is negative, so a centred row sticks out equally
    // on both sides.
    const bool share = expand[main] && free > 0.0f;
    float position = share ? 0.0f : free * AlignmentFraction(childAlignment, axes[main]);
    for (std::size_t k = 0; k < children.size(); ++k) {
        RectTransform& c = *children[k];
        glm::vec2 s = sizes[k];
        float slot = s[main];
        if (share) {
            slot += free / n;
            if (control[main]) s[main] = slot;
        }
        // Differs from 0 only for a child that keeps its own size inside a slot widened by
        // sharing.
        const float within = (slot - s[main]) * AlignmentFraction(childAlignment, axes[main]);
        Place(c, main, padStart[main] + position + within, s[main]);
        // Filling the cross axis takes both flags; otherwise the child keeps its size and is just
        // aligned.
        if (control[cross] && expand[cross]) s[cross] = inner[cross];
        const float crossAt = (inner[cross] - s[cross]) * AlignmentFraction(childAlignment, axes[cross]);
        Place(c, cross, padStart[cross] + crossAt, s[cross]);
        position += slot + spacing;
    }
}

// Sums along the main axis and takes the largest across it. Children of 100x20 and 50x30 in a row
// with spacing 10 and no padding give 160x30.
glm::vec2 HorizontalOrVerticalLayoutGroup::Preferred(bool vertical) const {
    const int main = vertical ? 1 : 0;
    const int cross = vertical ? 0 : 1;
    glm::vec2 out(0.0f);
    const std::vector<RectTransform*> children = LayoutChildren();
    for (RectTransform* c : children) {
        const glm::vec2 s = PreferredSizeOf(*c);
        out[main] += s[main];
        out[cross] = std::max(out[cross], s[cross]);
    }
    // size() is unsigned, so without the empty check size() - 1 would wrap to a huge number.
    if (!children.empty()) out[main] += spacing * static_cast<float>(children.size() - 1);
    out.x += static_cast<float>(padding.Horizontal());
    out.y += static_cast<float>(padding.Vertical());
    return out;
}

// Returns columns in x and rows in y. One count is fixed or fitted to the space, the other rounded
// up so that every child gets a cell: 7 children in 3 columns need (7 + 3 - 1) / 3 = 3 rows.
glm::ivec2 GridLayoutGroup::CellCounts(int childCount) const {
    if (childCount <= 0) return {0, 0};
    const Rect rect = Self().GetRect();
    const int count = std::max(constraintCount, 1);
    // n cells need only n - 1 gaps, so one gap is added to the space: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from turning such an exact fit
    // into 2. A step of zero or less, or infinite space, falls back to 1.
    auto fit = [&](float space, float cell, float gap) {
        const float step = cell + gap;
        if (step <= 0.0f || !std::isfinite(space)) return 1;
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
    };
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(count, childCount);
        rows = (childCount + count - 1) / count;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(count, childCount);
        columns = (childCount + count - 1) / count;
    } else if (startAxis == Axis::Horizontal) {
        columns = std::min(fit(rect.width - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x),
                           childCount);
        rows = (childCount + columns - 1) / columns;
    } else {
        rows = std::min(fit(rect.height - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y),
                        childCount);
        columns = (childCount + rows - 1) / rows;
    }
    return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const Rect rect = Self().GetRect();
    const glm::ivec2 counts = CellCounts(static_cast<int>(children.size()));
    // A fixed column count fills row by row whatever startAxis says; the other modes follow
    // startAxis.
    const bool alongRows = constraint == Constraint::FixedColumnCount ||
                           (constraint == Constraint::Flexible && startAxis == Axis::Horizontal) ||
                           (constraint == Constraint::FixedRowCount && startAxis == Axis::Horizontal);
    const int perLine = alongRows ? counts.x : counts.y;
    const glm::vec2 required{
        static_cast<float>(counts.x) * cellSize.x + static_cast<float>(counts.x - 1) * spacing.x,
        static_cast<float>(counts.y) * cellSize.y + static_cast<float>(counts.y - 1) * spacing.y};
    const glm::vec2 inner{rect.width - static_cast<float>(padding.Horizontal()),
                          rect.height - static_cast<float>(padding.Vertical())};
    // Aligns the block of cells as a whole, so a part-filled last line still starts at the block's
    // edge.
    const glm::vec2 start{static_cast<float>(padding.left) +
                              (inner.x - required.x) * AlignmentFraction(childAlignment, Axis::Horizontal),
                          static_cast<float>(padding.top) +
                              (inner.y - required.y) * AlignmentFraction(childAlignment, Axis::Vertical)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t k = 0; k < children.size(); ++k) {
        const int i = static_cast<int>(k);
        // With 3 columns filled row by row, child 5 lands at x = 2, y = 1; starting from the right
        // turns x into 0.
        int x = alongRows ? i % perLine : i / perLine;
        int y = alongRows ? i / perLine : i % perLine;
        if (fromRight) x = counts.x - 1 - x;
        if (fromBottom) y = counts.y - 1 - y;
        RectTransform& c = *children[k];
        c.SetInsetAndSizeFromParentEdge(
            Edge::Left, start.x + static_cast<float>(x) * (cellSize.x + spacing.x), cellSize.x);
        c.SetInsetAndSizeFromParentEdge(Edge::Top, start.y + static_cast<float>(y) * (cellSize.y + spacing.y),
                                        cellSize.y);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const glm::ivec2 counts = CellCounts(static_cast<int>(LayoutChildren().size()));
    glm::vec2 out{static_cast<float>(padding.Horizontal()), static_cast<float>(padding.Vertical())};
    if (counts.x > 0)
        out.x += static_cast<float>(counts.x) * cellSize.x + static_cast<float>(counts.x - 1) * spacing.x;
    if (counts.y > 0)
        out.y += static_cast<float>(counts.y) * cellSize.y + static_cast<float>(counts.y - 1) * spacing.y;
    return out;
}

void ContentSizeFitter::Awake() {
    RectTransform::Ensure(GetGameObject());
}

void ContentSizeFitter::Fit() {
    RectTransform& rt = RectTransform::Ensure(GetGameObject());
    const bool h = horizontalFit == FitMode::PreferredSize;
    const bool v = verticalFit == FitMode::PreferredSize;
    if (!h && !v) return;
    // Measured once before either axis is written, so setting the width can't alter the height
    // used here.
    const glm::vec2 preferred = LayoutGroup::PreferredSizeOf(rt);
    if (h) rt.SetSizeWithCurrentAnchors(Axis::Horizontal, preferred.x);
    if (v) rt.SetSizeWithCurrentAnchors(Axis::Vertical, preferred.y);
}

}  // namespace platform::ui

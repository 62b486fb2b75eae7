/*
 * Layout helpers for UI rectangles: one copies placement and size between rectangles, one scrolls
 * a list just far enough to show a child, and one computes a snap position. EnsureVisibility moves
 * the content itself, while the snap helper only returns a position for the caller to apply.
 */
#include "SystemUtilities/AssetReferenceExtension.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Corvel::SystemUtilities {

void AssetReferenceExtension::MatchOther(platform::ui::RectTransform& rt,
                                         const platform::ui::RectTransform& other) {
    using platform::ui::Axis;
    rt.SetPosition(other.Position());
    rt.SetLocalScale(other.LocalScale());
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, other.GetRect().width);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, other.GetRect().height);
    rt.SetPivot(other.Pivot());
}

void AssetReferenceExtension::EnsureVisibility(platform::ui::ScrollRect& scrollRect,
                                               const platform::ui::RectTransform& child, float margin) {
    platform::ui::RectTransform* content = scrollRect.content.Get();
    if (content == nullptr) return;
    const float viewportHeight = scrollRect.ViewRect().GetRect().height;
    glm::vec2 position = content->AnchoredPosition();
    const float childTop = child.AnchoredPosition().y;
    const float childBottom = childTop - child.GetRect().height;
    // The visible band in content coordinates, where y falls downward and the child's anchored y
    // is taken as its top edge. With viewport height 100, content y 0 and margin 10 the band is
    // -10 to -90; a child from -120 to -150 gives move 60.
    const float visibleTop = -position.y - margin;
    const float visibleBottom = -position.y - viewportHeight + margin;
    float move = 0.0f;
    // The top edge is tested first, so it wins when a child overruns both ends of the band.
    if (childTop > visibleTop)
        move = visibleTop - childTop;
    else if (childBottom < visibleBottom)
        move = visibleBottom - childBottom;
    position.y += move;
    content->SetAnchoredPosition(position);
}

glm::vec2 AssetReferenceExtension::GetSnapToPositionToBringChildIntoView(
    platform::ui::ScrollRect& scrollRect, const platform::ui::RectTransform& child) {
    // Pending layout is applied first, so the local positions read below are current.
    platform::ui::Canvas::ForceUpdateCanvases(scrollRect.GetWorld());
    const glm::vec3 viewport = scrollRect.ViewRect().GetTransform().LocalPosition();
    const glm::vec3 childLocal = child.GetTransform().LocalPosition();
    return {-(viewport.x + childLocal.x), -(viewport.y + childLocal.y)};
}

}  // namespace Corvel::SystemUtilities

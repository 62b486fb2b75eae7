#pragma once

// Small helpers of the asset and layout side.
//
// Serialize: the text of a described record written by the public-fields JSON writer that also
// serves EngineJsonSerializer (the weapon modifier list's text form).
//
// Layout helpers (loop thread only):
// - MatchOther(rt, other): rt takes other's place, in this order: world position, local scale,
//   width and then height under rt's current anchors, pivot. The pivot comes last, so when it
//   differs the rectangle moves off other's place by the pivot change (the anchored position is
//   kept).
// - EnsureVisibility(scrollRect, child, margin): scrolls the content vertically just far enough for
//   the child (a direct child of the content, anchored by its top edge) to lie inside the viewport,
//   `margin` units inside each edge; a child already inside leaves the content where it is.
// - GetSnapToPositionToBringChildIntoView(scrollRect, child): runs the canvas layout pass, then
//   answers the content position that brings the child to the viewport's origin:
//   -(viewport local position + child local position), x and y.
// EnsureVisibility on a scroll view without content changes nothing.

#include <glm/vec2.hpp>
#include <string>

#include "platform/json/EngineJson.h"

namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Corvel::SystemUtilities {

struct AssetReferenceExtension {
    AssetReferenceExtension() = delete;

    template <class T>
    static std::string Serialize(const T& obj) {
        return platform::json::EngineJson::Write(obj);
    }

    static void MatchOther(platform::ui::RectTransform& rt, const platform::ui::RectTransform& other);
    static void EnsureVisibility(platform::ui::ScrollRect& scrollRect,
                                 const platform::ui::RectTransform& child, float margin = 0.0f);
    static glm::vec2 GetSnapToPositionToBringChildIntoView(platform::ui::ScrollRect& scrollRect,
                                                           const platform::ui::RectTransform& child);
};

}  // namespace Corvel::SystemUtilities

#pragma once

// Small helpers of the asset and layout side.

#include <glm/vec2.hpp>
#include <string>

#include "platform/json/EngineJson.h"

namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Corvel::SystemUtilities {

// The layout helpers run on the loop thread only.
struct AssetReferenceExtension {
    AssetReferenceExtension() = delete;

    // The text of a described record written by the public-fields JSON writer that also serves
    // EngineJsonSerializer (the weapon modifier list's text form).
    template <class T>
    static std::string Serialize(const T& obj) {
        return platform::json::EngineJson::Write(obj);
    }

    // rt takes other's place, in this order: world position, local scale, width and then height under
    // rt's current anchors, pivot. The pivot comes last, so when it differs the rectangle moves off
    // other's place by the pivot change (the anchored position is kept).
    static void MatchOther(platform::ui::RectTransform& rt, const platform::ui::RectTransform& other);
    // Scrolls the content vertically just far enough for the child (a direct child of the content,
    // anchored by its top edge) to lie inside the viewport, `margin` units inside each edge; a child
    // already inside leaves the content where it is. On a scroll view without content it changes
    // nothing.
    static void EnsureVisibility(platform::ui::ScrollRect& scrollRect,
                                 const platform::ui::RectTransform& child, float margin = 0.0f);
    // Runs the canvas layout pass, then answers the content position that brings the child to the
    // viewport's origin: -(viewport local position + child local position), x and y.
    static glm::vec2 GetSnapToPositionToBringChildIntoView(platform::ui::ScrollRect& scrollRect,
                                                           const platform::ui::RectTransform& child);
};

}  // namespace Corvel::SystemUtilities

/*
 * Resolves a graphic's rect, root canvas, shown colour and pointer hits through its game object.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Graphic::Awake() {
    RectTransform::Ensure(GetGameObject());
}

// Adds the component if it is missing, so the reference can be relied on.
RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Ensure(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::RootCanvasOf(GetGameObject());
}

void Graphic::CrossFadeColor(glm::vec4 tint, float duration) {
    _tint = tint;
    _tintFade = duration;
}

glm::vec4 Graphic::DisplayedColor() const {
    glm::vec4 c = color * _tint;
    c.a *= CanvasGroup::CombinedAlpha(GetGameObject());
    return c;
}

bool Graphic::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    // Looks up without adding, so a hit test leaves the object unchanged; no rect means no hit.
    const RectTransform* rt = RectTransform::Of(GetGameObject());
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace platform::ui

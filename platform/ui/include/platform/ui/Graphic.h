#pragma once

// Graphic: the base of everything a canvas draws (images, texts).

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"

namespace platform::ui {

class RectTransform;
class Canvas;

// A graphic on an active object, enabled, with raycastTarget set, under canvas groups that block
// raycasts, is hit by the event system's raycasts within its rectangle (and within every enabled Mask
// above it).
class Graphic : public engine::Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    void Awake() override;

    RectTransform& GetRectTransform() const;
    // The root canvas the graphic is drawn on, or nullptr when it lies under none.
    Canvas* GetCanvas() const;

    // The selectable's tint (white when none) and how long it takes to reach it, in seconds of real
    // time (headless: the tint applies at once; the duration is kept for a renderer).
    glm::vec4 Tint() const { return _tint; }
    float TintFadeDuration() const { return _tintFade; }
    void CrossFadeColor(glm::vec4 tint, float duration);

    // The colour as drawn. `color` is the authored colour; a Selectable that uses the graphic as its target
    // tints it (Tint, kept apart so the authored colour survives); the colour shown is color * Tint() with
    // the alpha also multiplied by the canvas groups' combined alpha.
    glm::vec4 DisplayedColor() const;

    // Whether a screen point lies on the graphic for the event system (active, enabled, target,
    // inside the rectangle; masks and groups are the event system's part).
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const;

protected:
    Graphic() = default;

private:
    glm::vec4 _tint{1.0f};
    float _tintFade = 0.0f;
};

}  // namespace platform::ui

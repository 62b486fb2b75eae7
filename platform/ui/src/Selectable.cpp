/*
 * Turns pointer state, selection and interactability into one state, and that state into a tint
 * for a target graphic. Pointer handlers and setters change a flag or field and then call
 * RefreshTint, which works the state out afresh instead of storing it. Derived controls use MayAct
 * to decide whether a pointer event should have an effect.
 */
#include "platform/ui/Selectable.h"

#include <glm/common.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Selectable::Awake() {
    RectTransform::Ensure(GetGameObject());
    // An authored graphic wins; the one on the same object is a fallback.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTint();
}

// Both flags are cleared so that a control enabled again does not start out highlighted or
// pressed.
void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        auto* events = GetWorld().FindModule<EventSystem>();
        // Selection is given up only when this object holds it, so disabling one control leaves
        // another's selection alone.
        if (events != nullptr && events->CurrentSelectedGameObject() == &GetGameObject())
            events->SetSelectedGameObject(nullptr);
    }
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    RefreshTint();
}

// The order of the tests is the priority. Pressed needs the pointer both down and inside, so
// dragging off a held control drops the pressed look and dragging back restores it. Selected
// outranks Highlighted, so hovering over the selected control changes nothing.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    const auto* events = GetWorld().FindModule<EventSystem>();
    if (events != nullptr && events->CurrentSelectedGameObject() == &GetGameObject())
        return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

glm::vec4 Selectable::CurrentTint() const {
    if (transition != Transition::ColorTint) return glm::vec4(1.0f);
    glm::vec4 c = _colors.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal:
            c = _colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = _colors.disabledColor;
            break;
    }
    // The multiplier scales alpha too, and the clamp limits the result: 0.6 with a multiplier of 2
    // ends at 1.
    return glm::clamp(c * _colors.colorMultiplier, glm::vec4(0.0f), glm::vec4(1.0f));
}

void Selectable::RefreshTint() const {
    if (Graphic* g = _targetGraphic.Get()) g->CrossFadeColor(CurrentTint(), _colors.fadeDuration);
}

bool Selectable::MayAct(const PointerEventData& eventData) const {
    return eventData.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) GetWorld().Module<EventSystem>().SetSelectedGameObject(&GetGameObject());
    // Set even when the control is not interactable; CurrentSelectionState tests that first and
    // still reports Disabled.
    _pointerDown = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _pointerDown = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshTint();
}

}  // namespace platform::ui

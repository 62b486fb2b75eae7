/*
 * Raises onClick either for a pointer click that MayAct accepts or for a direct Press.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!MayAct(eventData)) return;
    onClick.Raise();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace platform::ui

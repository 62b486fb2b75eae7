/*
 * Forwards pointer events to the look stick, which is searched for on first use and again whenever
 * the cached reference is empty. Events that arrive while no stick exists are dropped.
 */
#include "Root/Player/Hud/LookTouchArea.h"

#include "Root/Player/Hud/JoystickRight.h"
#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

JoystickRight* LookTouchArea::Joystick() {
    if (!_joystick) {
        _joystick = platform::engine::ObjectRef<JoystickRight>(FindObjectOfType<JoystickRight>());
        if (auto* j = _joystick.Get()) {
            // Only gaps are filled: a knob or background the stick already has stays. This runs
            // just when the stick is found, not on each event.
            if (!j->stick && stick) j->stick = stick;
            if (!j->backgroundImage && backgroundImage) j->backgroundImage = backgroundImage;
        }
    }
    return _joystick.Get();
}

void LookTouchArea::OnPointerDown(platform::ui::PointerEventData& eventData) {
    if (auto* j = Joystick()) j->OnStickyPointerDown(eventData.position);
}

void LookTouchArea::OnInitializePotentialDrag(platform::ui::PointerEventData& eventData) {
    // Has to be cleared before the drag begins, or the first pixels of movement would be held
    // back.
    eventData.useDragThreshold = false;
}

void LookTouchArea::OnBeginDrag(platform::ui::PointerEventData& eventData) {
    if (auto* j = Joystick()) j->OnStartMoving(eventData.position);
}

void LookTouchArea::OnDrag(platform::ui::PointerEventData& eventData) {
    if (auto* j = Joystick()) j->Move(eventData.position);
}

void LookTouchArea::OnPointerUp(platform::ui::PointerEventData& eventData) {
    if (auto* j = Joystick()) j->OnStickyPointerUp(eventData.position);
}

void LookTouchArea::DescribeFields(platform::engine::ComponentTypeBuilder<LookTouchArea>& f) {
    f.Field("stick", &LookTouchArea::stick).Field("backgroundImage", &LookTouchArea::backgroundImage);
}

}  // namespace ZQ::Scripts::Root::Player

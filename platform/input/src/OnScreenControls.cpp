/*
 * Turns UI pointer events on a drawn button or stick into queued values for the control named by
 * controlPath, as if a device had sent them. Each component follows one pointer from press to
 * release and ignores the others meanwhile. Release and disabling both send zero, so the control
 * does not stay held.
 */
#include <glm/geometric.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputComponents.h"
#include "platform/input/InputSystem.h"
#include "platform/input/OnScreenButton.h"
#include "platform/input/OnScreenStick.h"

namespace platform::input {

// ---- OnScreenButton

void OnScreenButton::OnPointerDown(ui::PointerEventData& eventData) {
    if (IsHeld()) return;
    // Sending comes first: if the path is bad, QueueValue throws and the button does not count as
    // held.
    Send(1.0f);
    _pointerId = eventData.pointerId;
}

void OnScreenButton::OnPointerUp(ui::PointerEventData& eventData) {
    if (!IsHeld() || eventData.pointerId != _pointerId) return;
    _pointerId = NoPointer;
    Send(0.0f);
}

void OnScreenButton::OnDisable() {
    if (!IsHeld()) return;
    // Cleared before sending, so the button is free again even if the send throws.
    _pointerId = NoPointer;
    Send(0.0f);
}

void OnScreenButton::Send(float value) {
    GetWorld().Module<InputSystem>().QueueValue(controlPath, value);
}

// ---- OnScreenStick

void OnScreenStick::OnPointerDown(ui::PointerEventData& eventData) {
    if (IsHeld()) return;
    // With origin (100, 100), range 50 and a press at (110, 100), the static anchor gives (0.2, 0)
    // at once; the other behaviours measure from the press and start at (0, 0).
    const bool staticAnchor = behaviour == StickBehaviour::ExactPositionWithStaticOrigin;
    _anchor = staticAnchor ? origin : eventData.position;
    _drawnOrigin = behaviour == StickBehaviour::ExactPositionWithDynamicOrigin ? eventData.position : origin;
    MoveTo(eventData.position);  // throws before the stick counts as held when the path is bad
    _pointerId = eventData.pointerId;
}

void OnScreenStick::OnDrag(ui::PointerEventData& eventData) {
    if (!IsHeld() || eventData.pointerId != _pointerId) return;
    MoveTo(eventData.position);
}

void OnScreenStick::OnPointerUp(ui::PointerEventData& eventData) {
    if (!IsHeld() || eventData.pointerId != _pointerId) return;
    _pointerId = NoPointer;
    _knobOffset = glm::vec2(0.0f);
    _drawnOrigin = origin;
    Send(glm::vec2(0.0f));
}

void OnScreenStick::OnDisable() {
    if (!IsHeld()) return;
    _pointerId = NoPointer;
    _knobOffset = glm::vec2(0.0f);
    _drawnOrigin = origin;
    Send(glm::vec2(0.0f));
}

void OnScreenStick::MoveTo(glm::vec2 position) {
    // Written as a negation so that NaN is caught along with zero and negatives, before the
    // division below.
    if (!(movementRange > 0.0f)) {
        _knobOffset = glm::vec2(0.0f);
        Send(glm::vec2(0.0f));
        return;
    }
    glm::vec2 offset = position - _anchor;
    const float length = glm::length(offset);
    // With range 50, an offset of (60, 80) has length 100 and shrinks to (30, 40), sent as (0.6,
    // 0.8).
    if (length > movementRange) offset *= movementRange / length;
    _knobOffset = offset;
    Send(offset / movementRange);
}

void OnScreenStick::Send(glm::vec2 value) {
    // Repeated values are skipped, but _started lets the first one through even when it equals the
    // initial _sent.
    if (_started && value == _sent) return;
    GetWorld().Module<InputSystem>().QueueValue(controlPath, value);
    _sent = value;
    _started = true;
}

// ---- registration

void RegisterInputComponents(engine::ComponentRegistry& registry) {
    registry.Register<OnScreenButton>("OnScreenButton").Field("controlPath", &OnScreenButton::controlPath);
    registry.Register<OnScreenStick>("OnScreenStick")
        .Field("controlPath", &OnScreenStick::controlPath)
        .Field("movementRange", &OnScreenStick::movementRange)
        .Field("behaviour", &OnScreenStick::behaviour)
        .Field("origin", &OnScreenStick::origin);
}

}  // namespace platform::input

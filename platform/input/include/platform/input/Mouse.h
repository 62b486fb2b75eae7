#pragma once

// Mouse: the virtual mouse. Queued changes apply in the next Input phase, in order.

#include <glm/vec2.hpp>

#include "platform/input/InputControl.h"
#include "platform/input/InputTypes.h"

namespace platform::input {

// Control paths: <Mouse>/position, delta (the movement applied in this frame's Input phase; back to
// zero at the end of the next one that brings none), scroll (the same, per frame), leftButton,
// rightButton, middleButton, press (the left button), radius (always zero; a mouse has no contact
// area). With touch simulation on (InputSystem::SetTouchSimulation) the left button and the position
// also drive a touch on the touchscreen, right after each mouse change; the mouse keeps working. Loop
// thread only.
class Mouse {
public:
    // The pointer moves to `position` (screen pixels); delta grows by the movement.
    //
    // Queue* throw InputError for a value that is not finite, std::out_of_range for a button that does
    // not exist.
    void QueuePosition(glm::vec2 position);
    // Relative movement without a position change (a locked cursor).
    void QueueDelta(glm::vec2 delta);
    void QueueScroll(glm::vec2 scroll);
    void QueueButton(MouseButton button, bool down);

    InputControl Position() const;
    InputControl Delta() const;
    InputControl Scroll() const;
    InputControl Button(MouseButton button) const;
    InputControl LeftButton() const { return Button(MouseButton::Left); }
    InputControl RightButton() const { return Button(MouseButton::Right); }

private:
    friend class InputSystem;
    explicit Mouse(detail::Core* core) : _core(core) {}
    detail::Core* _core;
};

}  // namespace platform::input

#pragma once

// Gamepad: the virtual gamepad, shared by a real pad's feeder, bots and the on-screen controls
// (which write its control paths). Queued changes apply in the next Input phase, in order.

#include <glm/vec2.hpp>

#include "platform/input/InputControl.h"
#include "platform/input/InputTypes.h"

namespace platform::input {

// Control paths: <Gamepad>/leftStick, rightStick (2-vectors, each component -1..1), dpad (a
// 2-vector made of dpad/up, dpad/down, dpad/left, dpad/right; writing dpad sets those four),
// buttonSouth, buttonEast, buttonWest, buttonNorth, leftShoulder, rightShoulder, leftStickPress,
// rightStickPress, start, select, leftTrigger, rightTrigger (0..1).
//
// Loop thread only.
class Gamepad {
public:
    // Queue* throw InputError for a value that is not finite, std::out_of_range for a stick, button
    // or trigger outside its enumeration.
    void QueueStick(GamepadStick stick, glm::vec2 value);
    void QueueButton(GamepadButton button, bool down);
    void QueueTrigger(GamepadTrigger trigger, float value);

    InputControl Stick(GamepadStick stick) const;
    InputControl Button(GamepadButton button) const;
    InputControl Trigger(GamepadTrigger trigger) const;
    InputControl Dpad() const;

private:
    friend class InputSystem;
    explicit Gamepad(detail::Core* core) : _core(core) {}
    detail::Core* _core;
};

}  // namespace platform::input

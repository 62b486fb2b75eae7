#pragma once

// InputControl: a read-only view of one control of a virtual device (a key, a button, a stick, a
// touch's position), for polling it directly without an action.

#include <glm/vec2.hpp>
#include <string>

#include "platform/input/InputTypes.h"

namespace platform::input {

namespace detail {
class Core;
}

// A default-made view (or one for a path nothing matches) reads zero and is never pressed.
// Valid while the InputSystem that made it lives. Loop thread only; every read is O(1).
class InputControl {
public:
    InputControl() = default;

    bool IsValid() const { return _core != nullptr; }
    // The canonical path, "<Gamepad>/leftStick"; empty for an invalid view.
    const std::string& Path() const;
    ControlKind Kind() const;

    // A button or axis as its float; throws InputValueTypeError for a 2-vector or touch.
    float ReadFloat() const;
    // A 2-vector (a touch: its position); throws InputValueTypeError for a button or axis.
    glm::vec2 ReadVector2() const;
    // How far the control is from rest: |value| for buttons and axes, the length of a 2-vector,
    // the press of a touch.
    float Magnitude() const;

    // Pressed: magnitude at or above the default press point; released again below the release
    // point (press point * release threshold).
    bool IsPressed() const;
    // Values are those applied by the latest Input phase of the frame loop: a change queued now shows
    // from the next frame's Input phase on. "This frame" means: the change was applied in the Input
    // phase of the frame now running (or, between frames, of the frame last completed); a press and a
    // release queued for the same frame both show, and IsPressed then answers false.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

private:
    friend class detail::Core;
    InputControl(const detail::Core* core, int index) : _core(core), _index(index) {}
    const detail::Core* _core = nullptr;
    int _index = -1;
};

}  // namespace platform::input

#pragma once

// Small enumerations and records shared by the input module's devices, controls and actions.

#include <cstdint>
#include <glm/vec2.hpp>

namespace platform::input {

// How an action reacts to its controls (see InputAction.h).
enum class InputActionType : std::uint8_t {
    Value,        // started and performed when its control leaves rest, performed on each change,
                  // canceled when it comes back to rest
    Button,       // started and performed at the press point, canceled on release
    PassThrough,  // performed on every change of any bound control, with no conflict resolution
};

enum class InputActionPhase : std::uint8_t { Disabled, Waiting, Started, Performed, Canceled };
const char* PhaseName(InputActionPhase phase);

// What a control holds: a button (0..1), an axis (signed float), a 2-vector, or a whole touch
// (read as its position; its press is its actuation).
enum class ControlKind : std::uint8_t { Button, Axis, Vector2, Touch };

enum class DeviceKind : std::uint8_t { Touchscreen, Mouse, Keyboard, Gamepad };

enum class TouchPhase : std::uint8_t { None, Began, Moved, Ended, Canceled, Stationary };

enum class MouseButton : std::uint8_t { Left, Right, Middle };

enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    Start,
    Select,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
enum class GamepadStick : std::uint8_t { Left, Right };
enum class GamepadTrigger : std::uint8_t { Left, Right };

// One pointer transition applied in this frame's Input phase, for feeding a UI event system.
// Pointer ids follow the UI's convention: -1 the mouse's left button, 0.. the touch slots.
struct PointerChange {
    enum class Kind : std::uint8_t { Down, Move, Up };
    int pointerId = -1;
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

}  // namespace platform::input

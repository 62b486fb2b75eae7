#pragma once

// InputCallbackContext: what an action's started / performed / canceled handler is told. A copy of
// the state at the moment the callback fired: reading it later, or after the action moved on,
// answers the same.

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <type_traits>

#include "platform/input/InputErrors.h"
#include "platform/input/InputTypes.h"

namespace platform::input {

class InputAction;

namespace detail {
// Kind of a value: unknown (nothing has driven the action yet: reads as zero in any form),
// scalar (buttons, axes) or 2-vector (sticks, positions, deltas, touches).
enum class ValueKind : std::uint8_t { None, Scalar, Vector2 };

template <typename T>
T ConvertValue(ValueKind kind, glm::vec2 value, float pressPoint) {
    if constexpr (std::is_same_v<T, glm::vec2>) {
        if (kind == ValueKind::Scalar)
            throw InputValueTypeError("a scalar value cannot be read as a 2-vector");
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        if (kind == ValueKind::Vector2)
            throw InputValueTypeError("a 2-vector value cannot be read as a float");
        return value.x;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (kind == ValueKind::Vector2)
            throw InputValueTypeError("a 2-vector value cannot be read as a bool");
        return (value.x < 0 ? -value.x : value.x) >= pressPoint;
    } else {
        static_assert(!std::is_same_v<T, T>, "actions read float, bool or glm::vec2");
    }
}
}  // namespace detail

struct InputCallbackContext {
    InputAction* action = nullptr;  // the action that fired (valid while its asset lives)
    InputActionPhase phase = InputActionPhase::Waiting;
    double time = 0.0;        // real time of this callback, seconds
    double startTime = 0.0;   // real time at which the action started (its current run)
    std::string interaction;  // "Press", "Hold", "MultiTap"; empty for the action type's own rule
    std::string controlPath;  // the control (or composite) that drove it; empty on disable
    detail::ValueKind valueKind = detail::ValueKind::None;
    glm::vec2 value{0.0f};
    float pressPoint = 0.5f;  // what ReadValue<bool> compares with

    double Duration() const { return time - startTime; }
    bool Started() const { return phase == InputActionPhase::Started; }
    bool Performed() const { return phase == InputActionPhase::Performed; }
    bool Canceled() const { return phase == InputActionPhase::Canceled; }

    // float, bool or glm::vec2; throws InputValueTypeError when the value has the other form.
    template <typename T>
    T ReadValue() const {
        return detail::ConvertValue<T>(valueKind, value, pressPoint);
    }
};

}  // namespace platform::input

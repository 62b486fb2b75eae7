#pragma once

#include <cstdint>

namespace platform::tween {

// Easing curves: progress t in [0, 1] (time elapsed over duration) to eased progress in [0, 1].
// Every curve maps 0 to 0 and 1 to 1; values of t outside [0, 1] are clamped first.
enum class Ease : std::uint8_t {
    Linear,   // t
    InQuad,   // t^2
    OutQuad,  // 1 - (1 - t)^2; the default of every tween
    InCubic,  // t^3
    OutSine,  // sin(t * pi / 2)
    InCirc,   // 1 - sqrt(1 - t^2)
};

// Single-precision, in the written order, so the same t gives the same value on every machine.
float Evaluate(Ease ease, float t);

}  // namespace platform::tween

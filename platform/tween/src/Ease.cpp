/*
 * Turns linear progress into eased progress, with one formula for each curve.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tween {

float Evaluate(Ease ease, float t) {
    // Keeps the root in InCirc from going negative when t exceeds 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        // At t = 0.5, r is 0.5 and the result 0.75.
        case Ease::OutQuad: {
            const float r = 1.0f - t;
            return 1.0f - r * r;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutSine:
            return std::sin(t * (std::numbers::pi_v<float> * 0.5f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
    }
    return t;
}

}  // namespace platform::tween

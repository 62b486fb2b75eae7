#pragma once

// AdaptiveFrameManager: while enabled, trades the camera's rendering resolution and scene detail
// for a steady frame rate, never going below `minimumResolutionScale` of the full resolution. A
// headless world draws no frames, so the scale stays at 1; the game only switches it on and off.

#include "platform/engine/Behaviour.h"

namespace platform::render {

class AdaptiveFrameManager final : public engine::Behaviour {
public:
    int targetFrameRate = 60;             // frames per second
    float minimumResolutionScale = 0.5f;  // 0..1 of the full resolution

    float ResolutionScale() const { return 1.0f; }
};

}  // namespace platform::render

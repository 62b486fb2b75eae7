#pragma once

// Volume: a post-processing volume and the one override the game switches, depth of field.
// `weight` (0..1) scales the volume's effect; an override that is not `active` has no effect.
// The profile may lack the override (hasDepthOfField false): TryGetDepthOfField answers nullptr.

#include "platform/engine/Behaviour.h"

namespace platform::render {

struct DepthOfField {
    bool active = true;
    float focusDistance = 10.0f;  // world units
    float aperture = 5.6f;        // f-number
    float focalLength = 50.0f;    // millimetres
};

class Volume final : public engine::Behaviour {
public:
    bool isGlobal = true;
    float weight = 1.0f;
    float priority = 0.0f;
    bool hasDepthOfField = false;
    DepthOfField depthOfField;

    DepthOfField* TryGetDepthOfField() { return hasDepthOfField ? &depthOfField : nullptr; }
};

}  // namespace platform::render

#pragma once

// Light: a light source's settings. `range` (world units) matters for point and spot lights,
// `spotAngle` (degrees) for spot lights; a disabled light gives no light.

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"

namespace platform::render {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public engine::Behaviour {
public:
    LightType type = LightType::Point;
    Color color = White;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

}  // namespace platform::render

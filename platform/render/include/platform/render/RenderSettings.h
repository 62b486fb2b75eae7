#pragma once

// RenderSettings: the world's lighting environment (world.Module<RenderSettings>()): ambient
// light, fog and the sky material. Plain values the game reads and writes; the defaults are those
// of a new scene.

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace platform::engine {
class World;
}

namespace platform::render {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    explicit RenderSettings(engine::World& world);

    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;

    // `fog` switches it on; `fogMode` picks how it thickens with distance: Linear between
    // fogStartDistance and fogEndDistance (world units), Exponential and ExponentialSquared by
    // fogDensity (per world unit).
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;       // per world unit
    float fogStartDistance = 0.0f;  // world units
    float fogEndDistance = 300.0f;  // world units

    std::shared_ptr<Material> skybox;
};

}  // namespace platform::render

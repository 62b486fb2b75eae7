#pragma once

// IParticleCollisionProbe: the ray query that particle collisions are approximated with. The
// physics module implements it and sets it on the world's ParticleWorld; without a probe,
// particles collide with nothing.

#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Layers.h"

namespace platform::engine {
class GameObject;
}

namespace platform::particles {

struct ParticleRayHit {
    engine::GameObject* object = nullptr;  // the struck collider's object (never null in a hit)
    glm::vec3 point{0.0f};                 // world position
    glm::vec3 normal{0.0f, 1.0f, 0.0f};    // unit length, away from the surface
    float distance = 0.0f;                 // from the ray's origin, world units
};

class IParticleCollisionProbe {
public:
    virtual ~IParticleCollisionProbe() = default;
    // The first non-trigger collider on a layer of `layerMask` that the ray from `origin` along
    // `direction` (unit length) meets within `maxDistance`; nullopt when it meets none.
    // Called on the loop thread, during Update, at most once per particle system and frame.
    virtual std::optional<ParticleRayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, engine::LayerMask layerMask) = 0;
};

}  // namespace platform::particles

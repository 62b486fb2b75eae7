#pragma once

// Particle collisions on the physics scene: a ray along the emission that meets the first solid
// (non-trigger) collider of the layer mask. Attach connects the world's particle systems to the
// world's physics scene (one probe per world, kept as a world module); Detach disconnects them.
// Loop thread only.

#include "platform/particles/IParticleCollisionProbe.h"

namespace platform::engine {
class World;
}

namespace platform::physics {

class PhysicsScene;

class ParticleCollisionProbe final : public particles::IParticleCollisionProbe {
public:
    explicit ParticleCollisionProbe(engine::World& world);
    ~ParticleCollisionProbe() override;

    // Makes the world's probe (once) and hands it to the world's particle systems.
    static ParticleCollisionProbe& Attach(engine::World& world);
    void Detach();

    std::optional<particles::ParticleRayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                     float maxDistance, engine::LayerMask layerMask) override;

private:
    engine::World* _world;
};

}  // namespace platform::physics

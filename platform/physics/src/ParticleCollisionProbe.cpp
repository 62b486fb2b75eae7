/*
 * Lets particles collide with the physics scene by answering their rays with scene raycasts.
 * Attach takes the probe from the world's modules and registers it with the particle world; the
 * destructor or Detach unregisters it. Triggers are ignored, so particles pass through them.
 */
#include "platform/physics/ParticleCollisionProbe.h"

#include "platform/engine/World.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace platform::physics {

ParticleCollisionProbe::ParticleCollisionProbe(engine::World& world) : _world(&world) {}

ParticleCollisionProbe::~ParticleCollisionProbe() {
    Detach();
}

ParticleCollisionProbe& ParticleCollisionProbe::Attach(engine::World& world) {
    auto& probe = world.Module<ParticleCollisionProbe>();
    world.Module<particles::ParticleWorld>().SetCollisionProbe(&probe);
    return probe;
}

void ParticleCollisionProbe::Detach() {
    // Clears the slot just when it still holds this probe, so a probe set later by other code
    // stays.
    if (auto* particles = _world->FindModule<particles::ParticleWorld>())
        if (particles->CollisionProbe() == this) particles->SetCollisionProbe(nullptr);
}

std::optional<particles::ParticleRayHit> ParticleCollisionProbe::Raycast(const glm::vec3& origin,
                                                                         const glm::vec3& direction,
                                                                         float maxDistance,
                                                                         engine::LayerMask layerMask) {
    RaycastHit hit;
    // A ray that meets nothing gives nullopt; on a hit the collider pointer is set.
    if (!_world->Module<PhysicsScene>().Raycast(Ray{origin, direction}, hit, maxDistance, layerMask,
                                                QueryTriggerInteraction::Ignore))
        return std::nullopt;
    return particles::ParticleRayHit{&hit.collider->GetGameObject(), hit.point, hit.normal, hit.distance};
}

}  // namespace platform::physics

/*
 * Describes the particle settings to the component registry by field name. The three codecs cover
 * the nested records, and the registration then lists emission and collision as single fields
 * whose contents the codecs spell out.
 */
#include "platform/particles/ParticleComponents.h"

#include "platform/engine/ComponentFields.h"
#include "platform/particles/ParticleSystem.h"

namespace platform::engine {

// A specialization has to sit in the namespace of its primary template and be declared before a
// use that would instantiate it, so the codecs come ahead of the registration.
template <>
struct FieldCodec<particles::ParticleBurst> {
    static void Describe(RecordFields<particles::ParticleBurst>& f) {
        f.Field("time", &particles::ParticleBurst::time)
            .Field("count", &particles::ParticleBurst::count)
            .Field("cycleCount", &particles::ParticleBurst::cycleCount)
            .Field("repeatInterval", &particles::ParticleBurst::repeatInterval);
    }
};

// bursts is a vector of ParticleBurst, so this codec depends on the one above for its elements.
template <>
struct FieldCodec<particles::EmissionModule> {
    static void Describe(RecordFields<particles::EmissionModule>& f) {
        f.Field("enabled", &particles::EmissionModule::enabled)
            .Field("rateOverTime", &particles::EmissionModule::rateOverTime)
            .Field("bursts", &particles::EmissionModule::bursts);
    }
};

template <>
struct FieldCodec<particles::CollisionModule> {
    // A setting added to CollisionModule needs a line here too, or it stays unknown to the
    // registry.
    static void Describe(RecordFields<particles::CollisionModule>& f) {
        f.Field("enabled", &particles::CollisionModule::enabled)
            .Field("collidesWith", &particles::CollisionModule::collidesWith)
            .Field("sendCollisionMessages", &particles::CollisionModule::sendCollisionMessages)
            .Field("lifetimeLoss", &particles::CollisionModule::lifetimeLoss);
    }
};

}  // namespace platform::engine

namespace platform::particles {

void RegisterParticleComponents(engine::ComponentRegistry& registry) {
    // Only settings are listed. The clock, the state and the living particles are left out, as
    // they are rebuilt by playing.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emission", &ParticleSystem::emission)
        .Field("collision", &ParticleSystem::collision);
}

}  // namespace platform::particles

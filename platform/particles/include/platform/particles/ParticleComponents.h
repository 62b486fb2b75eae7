#pragma once

// Registers "ParticleSystem" with its authored fields: duration, loop, playOnAwake, startDelay,
// startLifetime, startSpeed, maxParticles, emission {enabled, rateOverTime, bursts [{time, count,
// cycleCount, repeatInterval}]}, collision {enabled, collidesWith, sendCollisionMessages,
// lifetimeLoss}. Throws std::logic_error when the name is already registered.

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::particles {

void RegisterParticleComponents(engine::ComponentRegistry& registry);

}  // namespace platform::particles

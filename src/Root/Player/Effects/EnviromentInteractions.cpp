/*
 * Turns particle collisions into fires. A collision must first pass a random draw; then its events
 * are read into a reused buffer, and each chosen hit point is written to the fire pool manager
 * before a fire is taken from it.
 */
#include "Root/Player/Effects/EnviromentInteractions.h"

#include "Root/Player/Effects/FireFXPoolManager.h"
#include "Shared/SystemRandom.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

float EnviromentInteractions::Draw(Corvel::Shared::IRandom& random) {
    // The largest draw is 16777215 / 16777216, still below 1; a draw of 8388608 gives exactly 0.5.
    return static_cast<float>(random.Range(0, DrawSteps)) / static_cast<float>(DrawSteps);
}

Corvel::Shared::IRandom& EnviromentInteractions::Random() {
    // Without a configured source, one is made on the first draw and kept for later ones.
    if (_random == nullptr) {
        _ownRandom = std::make_unique<Corvel::Shared::SystemRandom>();
        _random = _ownRandom.get();
    }
    return *_random;
}

void EnviromentInteractions::Awake() {
    if (!particleSystem) particleSystem = GetComponent<platform::particles::ParticleSystem>();
}

void EnviromentInteractions::Start() {
    if (!fireFXPoolManager) fireFXPoolManager = FindObjectOfType<FireFXPoolManager>();
}

void EnviromentInteractions::OnParticleCollision(platform::engine::GameObject& other) {
    const float number = Draw(Random());
    auto* system = particleSystem.Get();
    if (system == nullptr) {
        Log().Log("No particle system found.");
        return;
    }
    // The strict comparison means a probability of 0 lights nothing, while 1 passes each draw, as
    // draws stay below 1.
    if (!(desiredProbability > number)) return;
    _events.clear();
    if (system->GetCollisionEvents(other, _events) == 0) {
        Log().Log("No collision events detected.");
        return;
    }
    // A collision in the first frame comes before Start.
    if (!fireFXPoolManager) fireFXPoolManager = FindObjectOfType<FireFXPoolManager>();
    auto* pool = fireFXPoolManager.Get();
    if (pool == nullptr) {
        Log().LogWarning("EnviromentInteractions on '" + Name() + "': no fire pool in the scene");
        return;
    }
    const std::size_t count = useFullCollisions ? _events.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
        // The position must be set before Take, since the pool reads it while handing the fire
        // out.
        pool->flamePosition = _events[i].intersection;
        pool->Take();
    }
}

void EnviromentInteractions::DescribeFields(
    platform::engine::ComponentTypeBuilder<EnviromentInteractions>& f) {
    f.Field("particleSystem", &EnviromentInteractions::particleSystem)
        .Field("useFullCollisions", &EnviromentInteractions::useFullCollisions)
        .Field("desiredProbability", &EnviromentInteractions::desiredProbability);
}

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// Lights fires where the particles of its own particle system hit: on each particle collision a
// number in [0, 1) is drawn, and only when desiredProbability is above it the collision events
// with the struck object are read and each (or, without useFullCollisions, the first) places one
// fire of the scene's fire pool at its intersection point. With the default probability about
// three collisions in ten light a fire. The draws come from the injected random source.

#include <memory>
#include <vector>

#include "Shared/IRandom.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/particles/IParticleCollisionHandler.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

class FireFXPoolManager;

class EnviromentInteractions final : public platform::engine::Behaviour,
                                     public platform::particles::IParticleCollisionHandler {
public:
    platform::engine::ObjectRef<platform::particles::ParticleSystem> particleSystem;  // its own
    platform::engine::ObjectRef<FireFXPoolManager> fireFXPoolManager;                 // found by type
    bool useFullCollisions = false;                                                   // authored
    float desiredProbability = 0.3f;                                                  // authored: 0..1 chance

    void Configure(Corvel::Shared::IRandom& random) { _random = &random; }
    void Awake() override;
    void Start() override;
    void OnParticleCollision(platform::engine::GameObject& other) override;

    // A number in [0, 1) from the whole numbers of `random`: 2^24 equally likely steps, each a
    // float exactly.
    static float Draw(Corvel::Shared::IRandom& random);
    static constexpr int DrawSteps = 1 << 24;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnviromentInteractions>& f);

private:
    Corvel::Shared::IRandom& Random();

    Corvel::Shared::IRandom* _random = nullptr;
    std::unique_ptr<Corvel::Shared::IRandom> _ownRandom;  // outside a container
    std::vector<platform::particles::ParticleCollisionEvent> _events;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::EnviromentInteractions> {
    using ConfigureArgs = platform::di::Args<Corvel::Shared::IRandom>;
};

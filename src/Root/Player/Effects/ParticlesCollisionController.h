#pragma once

// A particle hazard: every particle collision of its system hurts the player by `damage`, with the
// hazard as attacker, whatever the particle struck.

#include "Root/Player/Core/IPlayerHealth.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/particles/IParticleCollisionHandler.h"

namespace ZQ::Scripts::Root::Player {

class ParticlesCollisionController final : public platform::engine::Behaviour,
                                           public platform::particles::IParticleCollisionHandler {
public:
    int damage = 5;
    void Start() override;
    void OnParticleCollision(platform::engine::GameObject& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ParticlesCollisionController>& f);

private:
    platform::engine::ObjectRef<IPlayerHealth> _playerHealth;
};

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// On each fire: hands its particle system back to the pool 10 s (game time) after each enable.

#include "Root/Player/Effects/FireFXPoolManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class FireFXPoolNode final : public platform::engine::Behaviour {
public:
    FireFXPool* Pool = nullptr;
    void OnEnable() override;
    void OnFireFXLifeEnd();

private:
    platform::engine::ObjectRef<platform::particles::ParticleSystem> _particleSystem;
};

}  // namespace ZQ::Scripts::Root::Player

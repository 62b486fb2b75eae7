/*
 * Gives a fire a limited life: each enable starts a wait, and its end releases the particle
 * system, the handle this pool deals in.
 */
#include "Root/Player/Effects/FireFXPoolNode.h"

#include "Root/Player/Core/PoolKit.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace ZQ::Scripts::Root::Player {

void FireFXPoolNode::OnEnable() {
    _particleSystem = GetComponent<platform::particles::ParticleSystem>();
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(PoolKit::ItemLife);
        OnFireFXLifeEnd();
    });
}

void FireFXPoolNode::OnFireFXLifeEnd() {
    // With no pool or no particle system, nothing is released and the fire stays out.
    if (Pool != nullptr && _particleSystem) Pool->Release(_particleSystem);
}

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// The trigger volume of a melee weapon model: an "Enemy" entering it takes ceil(W x M) with the
// weapon as attacker and alerts the enemies around it; a "Breakable" is told of a melee hit.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Player {

class WeaponManager;

class MeleeWeaponHit final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void MeleeAxeHitEvent();

private:
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
};

}  // namespace ZQ::Scripts::Root::Player

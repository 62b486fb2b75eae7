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

// The impact volume of a plasma beam: every physics step an "Enemy" stays inside takes `damage`
// (ragdoll force 3800); an "Interactable" training target is tinted.
class PlasmaBeamImpactController final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    int damage = 1;
    void OnTriggerStay(platform::physics::Collider& other) override;
};

}  // namespace ZQ::Scripts::Root::Player

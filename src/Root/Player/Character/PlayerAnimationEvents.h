/*
 * Declares the receiver for footstep, jump, weapon-swap, firing, melee and throw events, together
 * with the references its handlers share: the weapon manager, the player's transform and the melee
 * trail.
 */
#pragma once

// The animation-event receiver on the character model: the player's clips call these by name.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::particles {
class ParticleSystem;
}

namespace ZQ::Scripts::Root::Player {

// A forward declaration is enough while this header only refers to the type; code that calls into
// it needs the full header.
class WeaponManager;

class PlayerAnimationEvents final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::particles::ParticleSystem> trail;  // the melee trail

    void Start() override;
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    void SwapWeapon();
    void StepSound(int index);
    void JumpSound();
    void FireAfterEvent();
    void MeleeAxeSwingEvent();
    void MeleeAttackFinished();
    void StartMeleeWeaponTrail();
    void StopMeleeWeaponTrail();
    void ThrowAction();
    WeaponManager* Manager();

private:
    void Play(const std::string& key);

    platform::engine::ObjectRef<platform::engine::Transform> _playerTransform;
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
};

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// Third-person aiming hands the player to the first-person rig (the camera switches views on the
// aim change); this rig fires and reloads nothing of its own.

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::animation {
class Animator;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;

class ThirdPersonActions final : public platform::engine::Behaviour, public ICharacterActions {
public:
    bool isAiming = false;

    void OnEnable() override;
    void Aim() override;
    void Aim(bool aiming) override;
    void Attack(bool attacking) override;
    void Reload(bool isReloading) override { (void)isReloading; }

private:
    void ApplyAim();

    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    platform::engine::ObjectRef<PlayerController> _controller;
};

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// First-person aim, fire and reload requests: fire and reload go to the player controller; aiming
// (only for a weapon that can zoom, unless set directly) toggles the animator's "Aim", tells the
// controller, switches the sniper depth of field and the scope overlay.

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::animation {
class Animator;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;
class WeaponManager;
class VolumeFxs;

class FirstPersonActions final : public platform::engine::Behaviour, public ICharacterActions {
public:
    bool isAiming = false;

    void OnEnable() override;
    void Aim() override;
    void Aim(bool aiming) override;
    void Attack(bool attacking) override;
    void Reload(bool isReloading) override;

private:
    void ApplyAim();

    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    platform::engine::ObjectRef<PlayerController> _controller;
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    platform::engine::ObjectRef<VolumeFxs> _volumeFxs;
};

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// The third-person weapon handler: finds the weapon holder and its muzzle; presents nothing.

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class ThirdPersonWeaponController final : public platform::engine::Behaviour, public IWeaponHandler {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> weaponHolder;
    platform::engine::ObjectRef<platform::engine::Transform> weaponFireOrigin;

    void Start() override;
    void Reload() override {}
    void Fire() override {}
    void Recoil() override {}
};

}  // namespace ZQ::Scripts::Root::Player

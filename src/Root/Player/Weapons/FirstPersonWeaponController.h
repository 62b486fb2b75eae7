#pragma once

// The first-person weapon handler: takes the weapon holder and its muzzle; its hooks present
// nothing (the weapon manager fires, reloads and recoils).

#include "Root/Player/Core/CharacterInterfaces.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class FirstPersonWeaponController final : public platform::engine::Behaviour, public IWeaponHandler {
public:
    platform::engine::ObjectRef<platform::engine::Transform> weaponHolder;
    platform::engine::ObjectRef<platform::engine::Transform> weaponFireOrigin;

    void Start() override;
    void Reload() override;
    void Fire() override;
    void Recoil() override;
};

}  // namespace ZQ::Scripts::Root::Player

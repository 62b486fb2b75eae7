#pragma once

// On a melee weapon model: hands its trail to the player's animation-event receiver whenever a
// melee slot event is heard while the model is enabled.

#include <string>

#include "Shared/AmmoType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::particles {
class ParticleSystem;
}

namespace ZQ::Scripts::Root::Player {

class PlayerAnimationEvents;
class WeaponManager;

class WeaponMeleeTrailController final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::particles::ParticleSystem> _trail;  // authored

    void OnEnable() override;
    void OnDisable() override;
    void AddTrail(int slot, const std::string& weaponID, Corvel::Shared::AmmoType ammoType);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponMeleeTrailController>& f);

private:
    platform::engine::ObjectRef<PlayerAnimationEvents> _playerAnimationEvents;
    platform::engine::ObjectRef<WeaponManager> _listening;
};

}  // namespace ZQ::Scripts::Root::Player

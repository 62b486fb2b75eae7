#pragma once

// A throwable lying in the level (grenade, Molotov, ...): picking it up makes the weapon manager hold
// it; the throw animation's event lets it go and ActivateGrenade enables its ThrowableController.

#include "Root/Player/Core/IPickup.h"
#include "Shared/WeaponID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class WeaponManager;
class ThrowableController;

class ThrowablePickup final : public platform::engine::Behaviour, public IPickup {
public:
    Corvel::Shared::WeaponID::ID weaponID = Corvel::Shared::WeaponID::ID::Throwable;
    Corvel::Shared::WeaponID::ThrowableID throwableID = Corvel::Shared::WeaponID::ThrowableID::GrenadeA;
    platform::engine::ObjectRef<platform::engine::GameObject> visualFX;
    platform::engine::ObjectRef<ThrowableController> _throwableController;  // authored

    void Start() override;
    void SetType() override;
    void ActivateGrenade();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ThrowablePickup>& f);

private:
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
};

}  // namespace ZQ::Scripts::Root::Player

#pragma once

// The payload of a weapon pickup: takes the weapon into the player's slots (dropping the one it
// replaces when all six are full) and, when `_giveAmmo`, adds ammunition and refreshes the HUD's
// slot counts (and its in-hand count when the weapon in hand takes that ammunition).

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Root/Player/Core/IPickup.h"
#include "Shared/AmmoType.h"
#include "Shared/WeaponID.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class WeaponManager;
class InGameHUDManager;

class WeaponPickup final : public platform::engine::Behaviour, public IPickup {
public:
    Corvel::Shared::WeaponID::ID weaponID = Corvel::Shared::WeaponID::ID::ColtPeacemaker;
    platform::engine::ObjectRef<platform::engine::GameObject> visualFX;  // the highlight
    bool _giveAmmo = false;
    Corvel::Shared::AmmoType _ammoType = Corvel::Shared::AmmoType::Gun;
    int ammo = 30;
    platform::engine::ObjectRef<InGameHUDManager> _inGameHUDManager;  // found at start

    void Configure(Corvel::Domain::DataAccess::IInventoryDataAccess& inventory) { _inventory = &inventory; }
    void Start() override;
    void SetType() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<WeaponPickup>& f);

private:
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
    Corvel::Domain::DataAccess::IInventoryDataAccess* _inventory = nullptr;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::WeaponPickup> {
    using ConfigureArgs = platform::di::Args<Corvel::Domain::DataAccess::IInventoryDataAccess>;
};

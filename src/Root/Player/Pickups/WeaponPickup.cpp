/*
 * Gives the player a weapon and, if set to, ammunition for it. SetType drives it all in a fixed
 * order: weapon manager, inventory, then HUD, so that each step sees the result of the one before.
 */
#include "Root/Player/Pickups/WeaponPickup.h"

#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Shared/GameDefault.h"
#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void WeaponPickup::Start() {
    _weaponManager = FindObjectOfType<WeaponManager>();
    _inGameHUDManager = FindObjectOfType<InGameHUDManager>();
}

void WeaponPickup::SetType() {
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    // Without a weapon manager nothing is given, not even the ammunition.
    if (!_weaponManager) return;
    if (auto* audio = _weaponManager->AudioService()) audio->PlaySFX(Corvel::Shared::GameDefault::PickupItem);
    _weaponManager->SetPickableWeapon(weaponID, true);
    if (!_giveAmmo) return;
    if (_inventory != nullptr) _inventory->AddAmmo(_ammoType, ammo);
    if (!_inGameHUDManager) _inGameHUDManager = FindObjectOfType<InGameHUDManager>();
    if (auto* hud = _inGameHUDManager.Get()) {
        hud->SetWeaponSlotAmmoTextPickup(_ammoType);
        // The weapon in hand is read after SetPickableWeapon, so a change of weapon made by that
        // call counts here.
        if (_ammoType == _weaponManager->currentWeapon.ammoType) hud->UpdateAmmoUIAndReload();
    }
}

void WeaponPickup::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponPickup>& f) {
    f.Field("weaponID", &WeaponPickup::weaponID)
        .Field("visualFX", &WeaponPickup::visualFX)
        .Field("_giveAmmo", &WeaponPickup::_giveAmmo)
        .Field("_ammoType", &WeaponPickup::_ammoType)
        .Field("ammo", &WeaponPickup::ammo);
}

}  // namespace ZQ::Scripts::Root::Player

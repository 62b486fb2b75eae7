/*
 * Handles the taking of a weapon pickup: plays the pickup sound, passes weaponID to the weapon
 * manager and, if _giveAmmo is set, adds ammo to the inventory.
 */
#include "Root/Player/WeaponPickup.h"

#include "Root/Player/WeaponManager.h"
#include "Shared/GameDefault.h"

namespace ZQ::Scripts::Root::Player {

void WeaponPickup::Start() { _weaponManager = FindObjectOfType<WeaponManager>(); }

void WeaponPickup::SetType() {
    // Looks again in case Start found no manager; without one nothing is granted, the ammo
    // included.
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    if (!_weaponManager) return;
    if (auto* audio = _weaponManager->AudioService()) audio->PlaySFX(Corvel::Shared::GameDefault::PickupItem);
    _weaponManager->SetPickableWeapon(weaponID, true);
    if (_giveAmmo && _inventory != nullptr) _inventory->AddAmmo(_ammoType, ammo);
}

}  // namespace ZQ::Scripts::Root::Player

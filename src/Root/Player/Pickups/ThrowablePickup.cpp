#include "Root/Player/Pickups/ThrowablePickup.h"

#include "Root/Player/Projectiles/ThrowableController.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Shared/GameDefault.h"

namespace ZQ::Scripts::Root::Player {

void ThrowablePickup::Start() {
    _weaponManager = FindObjectOfType<WeaponManager>();
}

void ThrowablePickup::SetType() {
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    if (!_weaponManager) return;
    if (auto* audio = _weaponManager->AudioService()) audio->PlaySFX(Corvel::Shared::GameDefault::PickupItem);
    _weaponManager->SetThrowableWeapon(weaponID, throwableID, GetGameObject());
}

void ThrowablePickup::ActivateGrenade() {
    if (!_throwableController) _throwableController = GetComponent<ThrowableController>();
    if (_throwableController) _throwableController->SetEnabled(true);
}

}  // namespace ZQ::Scripts::Root::Player

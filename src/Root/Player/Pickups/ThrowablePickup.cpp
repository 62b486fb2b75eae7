/*
 * Hands a throwable over to the weapon manager, and later switches on the controller that makes it
 * live. SetType does the handover and ActivateGrenade the arming, so being picked up does not by
 * itself enable the controller.
 */
#include "Root/Player/Pickups/ThrowablePickup.h"

#include "Root/Player/Projectiles/ThrowableController.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "Shared/GameDefault.h"
#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void ThrowablePickup::Start() {
    _weaponManager = FindObjectOfType<WeaponManager>();
}

void ThrowablePickup::SetType() {
    // Looks again in case the manager was not there yet at Start; with none found, neither the
    // sound nor the handover happens.
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    if (!_weaponManager) return;
    if (auto* audio = _weaponManager->AudioService()) audio->PlaySFX(Corvel::Shared::GameDefault::PickupItem);
    _weaponManager->SetThrowableWeapon(weaponID, throwableID, GetGameObject());
}

void ThrowablePickup::ActivateGrenade() {
    if (!_throwableController) _throwableController = GetComponent<ThrowableController>();
    if (_throwableController) _throwableController->SetEnabled(true);
}

void ThrowablePickup::DescribeFields(platform::engine::ComponentTypeBuilder<ThrowablePickup>& f) {
    f.Field("weaponID", &ThrowablePickup::weaponID)
        .Field("throwableID", &ThrowablePickup::throwableID)
        .Field("visualFX", &ThrowablePickup::visualFX)
        .Field("_throwableController", &ThrowablePickup::_throwableController);
}

}  // namespace ZQ::Scripts::Root::Player

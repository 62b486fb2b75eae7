/*
 * Finds the weapon holder by its tag at start and the muzzle below it on Fire; apart from that,
 * the handler hooks only log a warning.
 */
#include "Root/Player/Weapons/FirstPersonWeaponController.h"

#include "Root/Player/Character/Markers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void FirstPersonWeaponController::Start() {
    if (auto* holder = GetWorld().FindWithTag("WeaponHolder")) weaponHolder = &holder->GetTransform();
}

void FirstPersonWeaponController::Fire() {
    // Once found, the muzzle is kept and the child search is skipped. Until then each Fire with a
    // holder searches again, so a weapon model attached after Start is still picked up.
    if (!weaponFireOrigin && weaponHolder)
        if (auto* muzzle = weaponHolder->GetComponentInChildren<UtilityWeaponFireOrigin>())
            weaponFireOrigin = &muzzle->GetTransform();
    Log().LogWarning("first-person weapon handler: Fire presents nothing");
}

void FirstPersonWeaponController::Reload() {
    Log().LogWarning("first-person weapon handler: Reload presents nothing");
}

void FirstPersonWeaponController::Recoil() {
    Log().LogWarning("first-person weapon handler: Recoil presents nothing");
}

}  // namespace ZQ::Scripts::Root::Player

/*
 * Passes aim, fire and reload requests on to the player controller and keeps the aiming visuals in
 * step. Both Aim forms end in ApplyAim, which pushes `isAiming` to the animator, controller, depth
 * of field and scope. The bodies of the VolumeFxs and ScopeController methods it drives are here
 * as well.
 */
#include "Root/Player/Movement/FirstPersonActions.h"

#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Weapons/ScopeController.h"
#include "Root/Player/Weapons/VolumeFxs.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Volume.h"

namespace ZQ::Scripts::Root::Player {

void FirstPersonActions::OnEnable() {
    _animator = GetComponentInChildren<platform::animation::Animator>();
    _controller = GetComponent<PlayerController>();
    _weaponManager = GetComponent<WeaponManager>();
    _volumeFxs = GetComponent<VolumeFxs>();
}

void FirstPersonActions::Aim() {
    // The zoom check guards the toggle in both directions: with a weapon that cannot zoom, this
    // form does not end an aim either.
    if (!_weaponManager || !_weaponManager->currentWeapon.canZoom) return;
    isAiming = !isAiming;
    ApplyAim();
}

// Skips the zoom check and applies the state even if it is unchanged, so a caller can force aiming
// off whatever the weapon.
void FirstPersonActions::Aim(bool aiming) {
    isAiming = aiming;
    ApplyAim();
}

void FirstPersonActions::ApplyAim() {
    // Looked up again because the animator may have joined the hierarchy after OnEnable.
    if (!_animator) _animator = GetComponentInChildren<platform::animation::Animator>();
    if (_animator) _animator->SetBool("Aim", isAiming);
    const bool scope = _weaponManager && _weaponManager->currentWeapon.haveScope;
    if (_controller) _controller->AimChange(isAiming, scope);
    // Called for any weapon, since SetSniperFXs itself narrows the effect to sniper ammo.
    if (_volumeFxs) _volumeFxs->SetSniperFXs(isAiming);
    if (!_weaponManager) return;
    const auto type = _weaponManager->currentWeapon.ammoType;
    // Special weapons get the scope overlay but no depth of field.
    if (type != Corvel::Shared::AmmoType::Sniper && type != Corvel::Shared::AmmoType::Special) return;
    if (_weaponManager->weaponHolder)
        if (auto* scopeController = _weaponManager->weaponHolder->GetComponentInChildren<ScopeController>())
            scopeController->SetScope(isAiming);
}

void FirstPersonActions::Attack(bool attacking) {
    if (_controller) _controller->FireChange(attacking, false);
}

void FirstPersonActions::Reload(bool isReloading) {
    if (_controller) _controller->ReloadChange(isReloading);
}

void VolumeFxs::SetSniperFXs(bool isAiming) {
    if (!_weaponManager) _weaponManager = GetComponent<WeaponManager>();
    const bool sniper =
        _weaponManager && _weaponManager->currentWeapon.ammoType == Corvel::Shared::AmmoType::Sniper;
    // Gives false for other ammo or when not aiming, so calling it after a weapon change also
    // clears the blur.
    ToggleDepthOfField(isAiming && sniper);
}

void VolumeFxs::ToggleDepthOfField(bool isEnabled) {
    if (!_volume) _volume = FindObjectOfType<platform::render::Volume>();
    if (!_volume) return;
    if (auto* dof = _volume->TryGetDepthOfField()) dof->active = isEnabled;
}

void ScopeController::SetScope(bool isAiming) {
    _scopeEnable = isAiming ? 1.0f : 0.0f;
    // The shader property is a float used as a switch, hence 1 or 0.
    if (auto* renderer = GetComponent<platform::render::MeshRenderer>())
        if (auto material = renderer->GetMaterial()) material->SetFloat("_ScopeEnable", _scopeEnable);
}

}  // namespace ZQ::Scripts::Root::Player

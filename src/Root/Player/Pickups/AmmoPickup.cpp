/*
 * Carries out an ammunition pickup: SetType adds the ammo to the inventory first, then tells the
 * HUD and the weapon in hand, so both are notified after the stock has changed, and finally
 * deactivates the object.
 */
#include "Root/Player/Pickups/AmmoPickup.h"

#include "Root/Player/Hud/InGameHUDManager.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace ZQ::Scripts::Root::Player {

void AmmoPickup::Start() {
    _inGameHUDManager = platform::engine::ObjectRef<InGameHUDManager>(FindObjectOfType<InGameHUDManager>());
}

void AmmoPickup::SetType() {
    if (_audioService != nullptr) _audioService->PlaySFX("pickup_ammo");
    if (auto* collider = GetGameObject().GetComponent<platform::physics::BoxCollider>())
        collider->SetEnabled(false);
    if (_inventory != nullptr) _inventory->AddAmmo(_ammoType, ammo);
    // Searches again in case no HUD existed when Start ran; if there is still none, only the HUD
    // update is skipped.
    if (!_inGameHUDManager)
        _inGameHUDManager =
            platform::engine::ObjectRef<InGameHUDManager>(FindObjectOfType<InGameHUDManager>());
    if (auto* hud = _inGameHUDManager.Get()) hud->SetWeaponSlotAmmoTextPickup(_ammoType);
    // Picking up another ammo type leaves the in-hand count alone.
    if (auto* wm = FindObjectOfType<WeaponManager>();
        wm != nullptr && wm->currentWeapon.ammoType == _ammoType)
        wm->InvokeCurrentAmmoPickupEvent();
    GetGameObject().SetActive(false);
}

void AmmoPickup::DescribeFields(platform::engine::ComponentTypeBuilder<AmmoPickup>& f) {
    f.Field("_ammoType", &AmmoPickup::_ammoType)
        .Field("ammo", &AmmoPickup::ammo)
        .Method("SetType", &AmmoPickup::SetType);
}

}  // namespace ZQ::Scripts::Root::Player

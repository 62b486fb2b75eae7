/*
 * Applies a health pickup: SetType plays the sound, heals the player, then disables the collider
 * and deactivates the object.
 */
#include "Root/Player/Pickups/HealthPickup.h"

#include "Root/Player/Character/PlayerHealth.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace ZQ::Scripts::Root::Player {

void HealthPickup::Start() {
    _health = platform::engine::ObjectRef<PlayerHealth>(FindObjectOfType<PlayerHealth>());
}

void HealthPickup::SetType() {
    if (_audioService != nullptr) _audioService->PlaySFX("pickup_ammo");
    // Looks again if Start found no player or the reference has since emptied. With no
    // PlayerHealth at all, the pickup is still used up without healing.
    if (!_health) _health = platform::engine::ObjectRef<PlayerHealth>(FindObjectOfType<PlayerHealth>());
    if (auto* health = _health.Get()) health->AddHealth(healthToAdd);
    if (auto* collider = GetGameObject().GetComponent<platform::physics::BoxCollider>())
        collider->SetEnabled(false);
    GetGameObject().SetActive(false);
}

void HealthPickup::DescribeFields(platform::engine::ComponentTypeBuilder<HealthPickup>& f) {
    f.Field("healthToAdd", &HealthPickup::healthToAdd).Method("SetType", &HealthPickup::SetType);
}

}  // namespace ZQ::Scripts::Root::Player

/*
 * Sends damage to a player who enters the trigger and then, if so set, switches its own object
 * off. Other colliders are ignored.
 */
#include "Root/BossSystem/Hazards/DamagePlayerOnEnter.h"

#include "Root/BossSystem/Hazards/HazardDamage.h"
#include "platform/engine/ComponentFields.h"
#include "platform/physics/Collider.h"

void DamagePlayerOnEnter::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The whole number survives the trip through float and the rounding up: 1 becomes 1.0 and then
    // 1 again.
    BossFight::BossSystem::Tools::SendPlayerDamage(other.GetGameObject(), static_cast<float>(m_damage),
                                                   GetTransform());
    // Reactivating the object arms it again.
    if (m_destroyOnEnter) GetGameObject().SetActive(false);
}

void DamagePlayerOnEnter::DescribeFields(platform::engine::ComponentTypeBuilder<DamagePlayerOnEnter>& f) {
    f.Field("m_damage", &DamagePlayerOnEnter::m_damage)
        .Field("m_destroyOnEnter", &DamagePlayerOnEnter::m_destroyOnEnter);
}

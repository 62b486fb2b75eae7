/*
 * Waits for the tagged player to enter, forwards that to the referenced boss and then switches
 * itself off.
 */
#include "Root/BossSystem/Tools/RangeChecker.h"

#include "platform/engine/ComponentFields.h"
#include "platform/physics/Collider.h"

namespace BossSystem::Tools {

void RangeChecker::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (BossFight::BossSystem::Boss* boss = m_boss.Get()) boss->ActivateBoss();
    // Runs even when m_boss is empty, so the entry still uses up the volume.
    GetGameObject().SetActive(false);
}

void RangeChecker::DescribeFields(platform::engine::ComponentTypeBuilder<RangeChecker>& f) {
    f.Field("m_boss", &RangeChecker::m_boss);
}

}  // namespace BossSystem::Tools

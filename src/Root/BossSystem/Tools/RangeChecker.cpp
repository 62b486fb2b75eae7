#include "Root/BossSystem/Tools/RangeChecker.h"

#include "platform/physics/Collider.h"

namespace BossSystem::Tools {

void RangeChecker::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (BossFight::BossSystem::Boss* boss = m_boss.Get()) boss->ActivateBoss();
    GetGameObject().SetActive(false);
}

}  // namespace BossSystem::Tools

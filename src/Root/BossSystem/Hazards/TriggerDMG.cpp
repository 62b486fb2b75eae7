/*
 * Filters entries by the "Player" tag and turns each accepted one into a single SendPlayerDamage
 * call, keeping no state between entries.
 */
#include "Root/BossSystem/Hazards/TriggerDMG.h"

#include "Root/BossSystem/Hazards/HazardDamage.h"
#include "platform/physics/Collider.h"

namespace BossSystem::Tools {

void TriggerDMG::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // A volume without a parent passes its own transform instead.
    platform::engine::Transform* parent = GetTransform().Parent();
    BossFight::BossSystem::Tools::SendPlayerDamage(other.GetGameObject(), 50.0f,
                                                   parent != nullptr ? *parent : GetTransform());
}

}  // namespace BossSystem::Tools

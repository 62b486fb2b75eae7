/*
 * Sets the flag that BossController tests in Update and TakeDamage; while it is false the boss
 * neither updates its status nor loses health.
 */
#include "Root/DungeonStuff/BossAwake.h"

#include "Root/DungeonStuff/BossController.h"
#include "platform/animation/Animator.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void BossAwake::OnStateExit(platform::animation::Animator& animator,
                            const platform::animation::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)stateInfo;
    (void)layerIndex;
    if (auto* boss = animator.GetComponent<BossController>()) boss->isActive = true;
}

}  // namespace ZQ::Scripts::Root::DungeonStuff

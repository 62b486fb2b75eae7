/*
 * Listens to its projectile's end event while enabled and answers it by releasing the projectile
 * to the pool.
 */
#include "Root/Player/Projectiles/PoolNode.h"

#include "Root/Player/Projectiles/ProjectileController.h"
#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void PoolNode::OnEnable() {
    if (!controller) controller = GetComponent<ProjectileController>();
    if (controller) controller->ProjectileLifeEndEvent.Add(this, &PoolNode::OnProjectileLifeEnd);
}

// Mirrors OnEnable, so a projectile that is enabled again on reuse does not collect a second
// subscription.
void PoolNode::OnDisable() {
    if (controller) controller->ProjectileLifeEndEvent.Remove(this, &PoolNode::OnProjectileLifeEnd);
}

void PoolNode::OnProjectileLifeEnd() {
    if (!controller) return;
    // The timer must not outlive this use, or it would end the projectile's next one early.
    controller->StopLifeTimer();
    if (Pool != nullptr) Pool->Release(controller.Get());
}

void PoolNode::DescribeFields(platform::engine::ComponentTypeBuilder<PoolNode>& f) {
    f.Field("controller", &PoolNode::controller);
}

}  // namespace ZQ::Scripts::Root::Player

/*
 * Deals damage for as long as a collider stays in the beam's trigger volume, one call per collider
 * and physics step. At damage 1 and 50 steps a second, that makes 50 a second.
 */
#include "Root/Player/Projectiles/PlasmaBeamImpactController.h"

#include "Root/Player/Core/HitTargets.h"
#include "Root/Player/Core/IDummyTargetController.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::Player {

void PlasmaBeamImpactController::OnTriggerStay(platform::physics::Collider& other) {
    auto& go = other.GetGameObject();
    const HitTargets::Target target = HitTargets::Find(go, HitTargets::Reach::Touch);
    // A target found as a body never reaches the tag test, even when it has no package health to
    // hurt.
    if (target.part == HitTargets::Part::Body) {
        if (auto* health = target.package) health->Damage(damage, &GetTransform(), 3800, false);
    } else if (go.Tag() == "Interactable") {
        if (auto* dummy = go.GetComponent<IDummyTargetController>()) dummy->OnHit();
    }
}

void PlasmaBeamImpactController::DescribeFields(
    platform::engine::ComponentTypeBuilder<PlasmaBeamImpactController>& f) {
    f.Field("damage", &PlasmaBeamImpactController::damage);
}

}  // namespace ZQ::Scripts::Root::Player

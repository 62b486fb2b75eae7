#include "Root/Player/Projectiles/PlasmaBeamImpactController.h"

#include "Root/Player/Core/IDummyTargetController.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::Player {

void PlasmaBeamImpactController::OnTriggerStay(platform::physics::Collider& other) {
    auto& go = other.GetGameObject();
    if (go.Tag() == "Enemy") {
        if (auto* health = go.GetComponent<platform::npcai::NpcHealth>())
            health->Damage(damage, &GetTransform(), 3800, false);
    } else if (go.Tag() == "Interactable") {
        if (auto* target = go.GetComponent<IDummyTargetController>()) target->OnHit();
    }
}

void PlasmaBeamImpactController::DescribeFields(
    platform::engine::ComponentTypeBuilder<PlasmaBeamImpactController>& f) {
    f.Field("damage", &PlasmaBeamImpactController::damage);
}

}  // namespace ZQ::Scripts::Root::Player

/*
 * Reacts to a touch by casting a ray down, placing the ground template at the hit and destroying
 * its own object. The touched object's name is logged even when the touch is then ignored.
 */
#include "Root/BossSystem/Hazards/ExplosionScript.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace BossFight::BossSystem::Tools {

void ExplosionScript::OnTriggerEnter(platform::physics::Collider& other) {
    Log().Log(other.GetGameObject().Name());
    if (other.CompareTag("Enemy") || other.CompareTag("HitBox")) return;
    platform::physics::RaycastHit hit;
    const platform::physics::Ray down{GetTransform().Position(), glm::vec3(0, -1, 0)};
    // With nothing below, the object is kept and a later touch tries again.
    if (!platform::physics::PhysicsScene::Of(GetWorld()).Raycast(down, hit)) return;
    // An empty template skips only the effect; the object is still destroyed.
    if (!m_groundTemplate.IsEmpty())
        GetWorld().Instantiate(m_groundTemplate, hit.point, glm::quat(1, 0, 0, 0));
    Destroy(GetGameObject());
}

void ExplosionScript::DescribeFields(platform::engine::ComponentTypeBuilder<ExplosionScript>& f) {
    f.Field("m_groundTemplate", &ExplosionScript::m_groundTemplate);
}

}  // namespace BossFight::BossSystem::Tools

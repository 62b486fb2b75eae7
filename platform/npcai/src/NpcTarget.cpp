/*
 * Makes an object something that can be aimed at and hit: it is listed in the world's NpcTargets
 * while enabled, and a hit is passed on to HitEvent's listeners.
 */
#include "platform/npcai/NpcTarget.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcTargets.h"

namespace platform::npcai {

void NpcTarget::OnEnable() {
    GetWorld().Module<NpcTargets>().Add(*this);
}

void NpcTarget::OnDisable() {
    // FindModule may answer null, and then there is no list to leave.
    if (NpcTargets* targets = GetWorld().FindModule<NpcTargets>()) targets->Remove(*this);
}

glm::vec3 NpcTarget::AimPoint() const {
    // The offset is added along world axes and does not turn with the object.
    return GetTransform().Position() + centerOffset;
}

void NpcTarget::TakeHit(int damage, engine::Transform* attacker) {
    HitEvent.Raise(damage, attacker);
}

void NpcTarget::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcTarget>("NpcTarget")
        .Field("radius", &NpcTarget::radius)
        .Field("centerOffset", &NpcTarget::centerOffset);
}

}  // namespace platform::npcai

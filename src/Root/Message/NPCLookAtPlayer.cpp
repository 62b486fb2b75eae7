/*
 * Trigger callbacks record or drop the player's transform in aimTarget, and Update reads it to
 * ease the rig weight and the aim controller toward the matching goal.
 */
#include "Root/Message/NPCLookAtPlayer.h"

#include <glm/glm.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::Message {

void NPCLookAtPlayer::Update() {
    const platform::engine::Transform* target = aimTarget.Get();
    const platform::engine::Transform& self = GetTransform();
    const glm::vec3 aimPoint = target != nullptr
                                   ? target->Position() + glm::vec3(0.0f, 1.5f, 0.0f)
                                   : self.Position() + self.Forward() + glm::vec3(0.0f, 1.0f, 0.0f);
    // The steps are fractions of the remaining distance per call: from 0 with a player present the
    // weight goes to 0.05, then 0.0975. Either reference may be unset, and the other still moves.
    if (auto* rig = multiAim.Get())
        rig->weight = glm::mix(rig->weight, target != nullptr ? 1.0f : 0.0f, WeightStep);
    if (auto* aim = aimController.Get()) aim->SetPosition(glm::mix(aim->Position(), aimPoint, AimStep));
}

void NPCLookAtPlayer::OnTriggerEnter(platform::physics::Collider& other) {
    // Keeps a pointer to the collider's transform, which OnTriggerExit drops.
    if (other.CompareTag("Player")) aimTarget = &other.GetTransform();
}

void NPCLookAtPlayer::OnTriggerExit(platform::physics::Collider& other) {
    // Only the player leaving clears the aim: another object passing through does not.
    if (other.CompareTag("Player")) aimTarget = nullptr;
}

void NPCLookAtPlayer::DescribeFields(platform::engine::ComponentTypeBuilder<NPCLookAtPlayer>& f) {
    f.Field("aimController", &NPCLookAtPlayer::aimController).Field("multiAim", &NPCLookAtPlayer::multiAim);
}

}  // namespace ZQ::Scripts::Root::Message

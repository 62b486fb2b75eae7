#pragma once

// An NPC turning its head toward a nearby player. While the player (an object tagged "Player") is
// inside its trigger, the aim point is 1.5 units above the player; otherwise it is 1 unit above the
// point just in front of the NPC. Each frame the rig's aim weight moves 5% of the way toward 1
// (player present) or 0, and the aim controller 30% of the way toward the aim point, so the head
// turns and returns gradually, never in a jump.

#include "Root/Player/Character/MultiAimConstraint.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Message {

class NPCLookAtPlayer final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    static constexpr float WeightStep = 0.05f;
    static constexpr float AimStep = 0.3f;

    platform::engine::ObjectRef<platform::engine::Transform> aimController;  // authored: the head's aim
    platform::engine::ObjectRef<platform::engine::Transform> aimTarget;      // the player while inside
    platform::engine::ObjectRef<Player::MultiAimConstraint> multiAim;        // authored: the rig's

    void Update() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerExit(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<NPCLookAtPlayer>& f);
};

}  // namespace ZQ::Scripts::Root::Message

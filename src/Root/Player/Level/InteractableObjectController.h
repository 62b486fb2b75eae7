#pragma once

// A loose physics object of a swarm group; `isHurtingPlayer` and `damage` say whether and how
// much it hurts the player it strikes.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class InteractableObjectController final : public platform::engine::Behaviour {
public:
    bool isHurtingPlayer = false;
    int damage = 10;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<InteractableObjectController>& f);
};

}  // namespace ZQ::Scripts::Root::Player

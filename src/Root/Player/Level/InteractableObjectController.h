#pragma once

// A loose physics object of a swarm group; `isHurtingPlayer` and `damage` say whether and how
// much it hurts the player it strikes.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class InteractableObjectController final : public platform::engine::Behaviour {
public:
    bool isHurtingPlayer = false;
    int damage = 10;
};

}  // namespace ZQ::Scripts::Root::Player

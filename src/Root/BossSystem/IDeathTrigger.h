#pragma once

// IDeathTrigger: an enemy's death event as the boss's summoned adds report it (the enemy death
// counter raises DeathTrigger when its enemy dies). The component that counts an enemy's death
// implements it.

#include "platform/engine/Event.h"

namespace BossFight::BossSystem {

class IDeathTrigger {
public:
    virtual ~IDeathTrigger() = default;
    virtual platform::engine::Event<>& DeathTrigger() = 0;
};

}  // namespace BossFight::BossSystem

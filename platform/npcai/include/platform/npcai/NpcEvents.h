#pragma once

// NpcEvents: the events of one NPC, raised synchronously on the loop thread.
//   DamageEvent  after a hit whose adjusted amount is 1 or more has been taken off (NpcHealth)
//   DeathEvent   once, when the health reaches 0, after that hit's DamageEvent
//   AttackEvent  at each attack, before the blow lands or the projectile leaves

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::npcai {

class NpcEvents final : public engine::Behaviour {
public:
    engine::Event<> DamageEvent;
    engine::Event<> DeathEvent;
    engine::Event<> AttackEvent;

    // Registers "NpcEvents"; the three events may carry connections authored in scene data.
    static void RegisterComponent(engine::ComponentRegistry& registry);
};

}  // namespace platform::npcai

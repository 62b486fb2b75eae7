/*
 * Registers the three events as fields under fixed names, which is what lets scene data refer to
 * them.
 */
#include "platform/npcai/NpcEvents.h"

#include "platform/engine/ComponentFields.h"

namespace platform::npcai {

void NpcEvents::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcEvents>("NpcEvents")
        .Field("DamageEvent", &NpcEvents::DamageEvent)
        .Field("DeathEvent", &NpcEvents::DeathEvent)
        .Field("AttackEvent", &NpcEvents::AttackEvent);
}

}  // namespace platform::npcai

/*
 * Passes flee commands on to the NpcSystem of the same object, which holds all the flight state;
 * this component registers no fields.
 */
#include "platform/npcai/NpcEventsManager.h"

#include "platform/engine/ComponentFields.h"
#include "platform/npcai/NpcSystem.h"

namespace platform::npcai {

void NpcEventsManager::FleeFrom(engine::Transform& target) {
    if (NpcSystem* system = GetComponent<NpcSystem>()) system->Flee(target);
}

void NpcEventsManager::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcEventsManager>("NpcEventsManager");
}

}  // namespace platform::npcai

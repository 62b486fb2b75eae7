/*
 * Passes one registry to the RegisterComponent of each NPC component type in turn. The scene names
 * and fields are set in those methods, so a new field needs no change here, while a new component
 * type needs its own call in this list.
 */
#include "platform/npcai/NpcComponents.h"

#include "platform/npcai/NpcDetection.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcEventsManager.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcItems.h"
#include "platform/npcai/NpcMovement.h"
#include "platform/npcai/NpcProjectile.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/npcai/NpcTarget.h"

namespace platform::npcai {

void RegisterNpcComponents(engine::ComponentRegistry& registry) {
    NpcHealth::RegisterComponent(registry);
    NpcEvents::RegisterComponent(registry);
    NpcSystem::RegisterComponent(registry);
    NpcMovement::RegisterComponent(registry);
    NpcItems::RegisterComponent(registry);
    NpcEventsManager::RegisterComponent(registry);
    NpcDetection::RegisterComponent(registry);
    NpcTarget::RegisterComponent(registry);
    NpcProjectile::RegisterComponent(registry);
}

}  // namespace platform::npcai

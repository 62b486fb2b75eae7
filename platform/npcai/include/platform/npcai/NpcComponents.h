#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::npcai {

// Registers every scene component type of the module (NpcHealth, NpcEvents, NpcSystem,
// NpcMovement, NpcItems, NpcEventsManager, NpcDetection, NpcTarget, NpcProjectile) with their
// authored fields. Call once per registry, before scenes that use them load.
void RegisterNpcComponents(engine::ComponentRegistry& registry);

}  // namespace platform::npcai

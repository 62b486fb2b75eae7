#pragma once

// NpcEventsManager: commands others give an NPC.

#include "platform/engine/Behaviour.h"

namespace platform::engine {
class ComponentRegistry;
class Transform;
}  // namespace platform::engine

namespace platform::npcai {

class NpcEventsManager final : public engine::Behaviour {
public:
    // Makes the NPC run away from the target for its NpcSystem's fleeSeconds (see NpcSystem::Flee).
    // No effect without an NpcSystem or once the NPC is dead.
    void FleeFrom(engine::Transform& target);

    static void RegisterComponent(engine::ComponentRegistry& registry);
};

}  // namespace platform::npcai

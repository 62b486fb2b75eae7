#pragma once

// NpcMovement: walks the NPC over the navigation mesh through the NavMeshAgent of its object, at
// walkSpeed or runSpeed as the NpcSystem's movementState says (walkSpeed without a system).

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::nav {
class NavMeshAgent;
}

namespace platform::npcai {

class NpcMovement final : public engine::Behaviour {
public:
    float walkSpeed = 2.0f;  // metres per second
    float runSpeed = 5.0f;

    // Sends the agent to the point (see NavMeshAgent::SetDestination for when that fails: off the
    // mesh, target not near the mesh, agent disabled). False too without an agent.
    bool SetDestination(const glm::vec3& position);
    // Drops the path: the NPC stands.
    void Stop();
    nav::NavMeshAgent* Agent() const;

    static void RegisterComponent(engine::ComponentRegistry& registry);
};

}  // namespace platform::npcai

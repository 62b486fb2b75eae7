#pragma once

// What the boss states share: the agent's arrival test and the sampling of a point on the mesh.

#include <glm/glm.hpp>

namespace platform::nav {
class NavMeshAgent;
}

namespace BossSystem::Bosses::States {

// Not pending, remaining distance within the stopping distance, and no path or standing still.
bool HasArrived(const platform::nav::NavMeshAgent& agent);

// Sends the agent to the mesh point nearest `point` within 100 units (any area); when there is
// none the destination stays as it was.
void SendToNearestMeshPoint(platform::nav::NavMeshAgent& agent, const glm::vec3& point);

}  // namespace BossSystem::Bosses::States

/*
 * Answers whether an agent has finished its walk and picks reachable destinations for it.
 */
#include "Root/BossSystem/Bosses/States/StateHelpers.h"

#include "platform/engine/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

namespace BossSystem::Bosses::States {

bool HasArrived(const platform::nav::NavMeshAgent& agent) {
    // Tested first, so a distance read before the path is ready cannot pass for an arrival.
    if (agent.PathPending()) return false;
    if (agent.RemainingDistance() > agent.stoppingDistance) return false;
    // The comparison is exact: an agent that still has a path and the slightest speed has not
    // arrived.
    return !agent.HasPath() || agent.Velocity() == glm::vec3(0.0f);
}

void SendToNearestMeshPoint(platform::nav::NavMeshAgent& agent, const glm::vec3& point) {
    const auto& mesh = agent.GetWorld().Module<platform::nav::NavMesh>();
    platform::nav::NavMeshHit hit;
    if (mesh.SamplePosition(point, hit, 100.0f, platform::nav::AllAreas)) agent.SetDestination(hit.position);
}

}  // namespace BossSystem::Bosses::States

/*
 * Drives the NavMeshAgent on the same object: a new destination sets the pace, lifts a stop and
 * hands the point over, while Stop drops the agent's path.
 */
#include "platform/npcai/NpcMovement.h"

#include "platform/engine/ComponentFields.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/npcai/NpcSystem.h"

namespace platform::npcai {

nav::NavMeshAgent* NpcMovement::Agent() const {
    return GetComponent<nav::NavMeshAgent>();
}

bool NpcMovement::SetDestination(const glm::vec3& position) {
    nav::NavMeshAgent* agent = Agent();
    if (agent == nullptr) return false;
    const NpcSystem* system = GetComponent<NpcSystem>();
    // Without an NpcSystem the NPC walks. The pace is copied to the agent per call, so a later
    // change of movementState needs another SetDestination to show.
    const bool run = system != nullptr && system->movementState == NpcMovementState::Run;
    agent->speed = run ? runSpeed : walkSpeed;
    agent->isStopped = false;
    return agent->SetDestination(position);
}

void NpcMovement::Stop() {
    if (nav::NavMeshAgent* agent = Agent()) agent->ResetPath();
}

void NpcMovement::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcMovement>("NpcMovement")
        .Field("walkSpeed", &NpcMovement::walkSpeed)
        .Field("runSpeed", &NpcMovement::runSpeed);
}

}  // namespace platform::npcai

/*
 * Walks to a point that another node has chosen and flagged, sharing both through the blackboard.
 * OnStart caches the agent and animator; OnUpdate checks the distance at each tick and renews the
 * destination until arrival.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/MoveToPosition.h"

#include "platform/engine/GameObject.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

void MoveToPosition::OnStart() {
    platform::engine::GameObject* owner = Owner();
    if (owner == nullptr) return;
    if (!_navMeshAgent) _navMeshAgent = owner->GetComponent<platform::nav::NavMeshAgent>();
    if (!_animator) _animator = owner->GetComponentInChildren<platform::animation::Animator>();
}

State MoveToPosition::OnUpdate() {
    if (!_positionSelected.Value()) return State::Failure;
    platform::nav::NavMeshAgent* agent = _navMeshAgent.Get();
    if (agent == nullptr) return State::Failure;
    const glm::vec3 destination = _desiredPosition.Value();
    platform::animation::Animator* animator = _animator.Get();
    // Distance is measured in three dimensions, so height counts too: 2.9 away arrives, exactly 3
    // keeps walking.
    if (glm::distance(agent->GetTransform().Position(), destination) < 3.0f) {
        if (animator != nullptr) animator->SetInteger("State", 0);
        return State::Success;
    }
    if (animator != nullptr) animator->SetInteger("State", 1);
    // Reading the position at each tick lets a changed _desiredPosition redirect the walk.
    agent->SetDestination(destination);
    return State::Running;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

/*
 * Chases a target that may move: each tick projects its current position onto the navigation mesh,
 * sends the agent there and tests for arrival.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/NavMeshMoveToTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMesh.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

void NavMeshMoveToTarget::OnStart() {
    platform::engine::GameObject* owner = Owner();
    if (owner == nullptr) return;
    if (!_navMeshAgent) _navMeshAgent = owner->GetComponent<platform::nav::NavMeshAgent>();
    if (!_animator) _animator = owner->GetComponentInChildren<platform::animation::Animator>();
}

State NavMeshMoveToTarget::OnUpdate() {
    platform::nav::NavMeshAgent* agent = _navMeshAgent.Get();
    platform::engine::GameObject* target = _target.Get();
    if (agent == nullptr || target == nullptr) return State::Failure;
    platform::animation::Animator* animator = _animator.Get();
    // Set before the mesh lookup, so "State" is 1 even on ticks where no mesh point is found.
    if (animator != nullptr) animator->SetInteger("State", 1);
    const auto& mesh = agent->GetWorld().Module<platform::nav::NavMesh>();
    platform::nav::NavMeshHit hit;
    // The hit is used only after a successful sample; a failed one leaves the agent's earlier
    // destination in place.
    if (!mesh.SamplePosition(target->GetTransform().Position(), hit, 100.0f, platform::nav::AllAreas))
        return State::Running;
    agent->SetDestination(hit.position);
    // Measured to the mesh point, not the target: a target 5 above the mesh could otherwise stay
    // out of reach with the agent right below it.
    if (glm::distance(agent->GetTransform().Position(), hit.position) < 3.0f) {
        if (animator != nullptr) animator->SetInteger("State", 0);
        return State::Success;
    }
    return State::Running;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

/*
 * Chooses a wander goal and hands it over through two blackboard values, the position and a flag
 * that blocks further picks until something lowers it.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/NavMeshPickRandomPosition.h"

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMesh.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

State NavMeshPickRandomPosition::OnUpdate() {
    if (_positionSelected.Value()) return State::Failure;
    platform::engine::GameObject* owner = Owner();
    if (owner == nullptr) return State::Failure;
    platform::engine::World& world = owner->GetWorld();
    const glm::vec3 origin = owner->GetTransform().Position();
    // With radius 10 and the owner at (5, 0, 5), a sample of (0.5, 0, -0.2) gives (10, 0, 3).
    const glm::vec3 random = world.Module<AIRandom>().InsideUnitSphere() * _walkRadius + origin;
    platform::nav::NavMeshHit hit;
    // The search reaches another _walkRadius from the random point, so the result can lie up to
    // twice that radius from the owner.
    const bool found = world.Module<platform::nav::NavMesh>().SamplePosition(random, hit, _walkRadius, 1);
    _desiredPosition.SetValue(found ? hit.position : origin);
    _positionSelected.SetValue(true);
    return State::Success;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

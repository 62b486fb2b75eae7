/*
 * Turns the owner toward the target in a single evaluation, with no gradual rotation.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LookAtTarget.h"

#include "platform/engine/GameObject.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

State LookAtTarget::OnUpdate() {
    platform::engine::GameObject* target = _target.Get();
    platform::engine::GameObject* owner = Owner();
    if (target == nullptr || owner == nullptr) return State::Failure;
    platform::engine::Transform& self = owner->GetTransform();
    const glm::vec3 at = target->GetTransform().Position();
    // Taking the owner's own height keeps it from tilting: at height 1, a target at (4, 6, 2) is
    // faced as (4, 1, 2).
    self.LookAt(glm::vec3(at.x, self.Position().y, at.z));
    return State::Success;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

/*
 * Turns the vision component's answer into a target for other nodes and an aiming pose. OnStart
 * caches the components and empties _target; OnUpdate then looks once and fills it only on a
 * sighting.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsWithinSight.h"

#include "platform/engine/GameObject.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

void IsWithinSight::OnStart() {
    if (platform::engine::GameObject* owner = Owner()) {
        if (!_aiVision) _aiVision = owner->GetComponentInChildren<Components::AIVision>();
        if (!_animator) {
            _animator = owner->GetComponentInChildren<platform::animation::Animator>();
            // The layer weight is set only when the animator is first found, not at every start.
            if (auto* animator = _animator.Get())
                animator->SetLayerWeight(animator->GetLayerIndex("Aim"), 1.0f);
        }
    }
    _target.SetValue(nullptr);
}

State IsWithinSight::OnUpdate() {
    Components::AIVision* vision = _aiVision.Get();
    if (vision == nullptr) return State::Failure;
    // The buffer has one slot, so at most one object comes back; _buffer[0] is read only when the
    // count is above zero.
    const int seen = vision->Filter(_buffer, _targetLayer);
    platform::animation::Animator* animator = _animator.Get();
    if (seen > 0) {
        if (animator != nullptr) animator->SetBool("Aiming", true);
        _target.SetValue(platform::engine::ObjectRef<platform::engine::GameObject>(_buffer[0]));
        return State::Success;
    }
    if (animator != nullptr) animator->SetBool("Aiming", false);
    return State::Failure;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

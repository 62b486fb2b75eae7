/*
 * Tests the owner's health ratio against a stored threshold, with the component cached by OnStart
 * and the ratio read again at each evaluation.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsMyHealth.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

void IsMyHealth::OnStart() {
    if (_aiHealth) return;
    if (platform::engine::GameObject* owner = Owner())
        _aiHealth = owner->GetComponent<Components::AIHealth>();
}

State IsMyHealth::OnUpdate() {
    const Components::AIHealth* health = _aiHealth.Get();
    if (health == nullptr) return State::Failure;
    const float ratio = health->CurrentHealth();
    bool holds = false;
    switch (_healthCondition) {
        case HealthCondition::EqualTo:
            // Floats rarely match exactly, hence the tolerance: against 0.5, a ratio of 0.505
            // holds and 0.52 does not.
            holds = std::fabs(ratio - _healthValue) < 0.01f;
            break;
        case HealthCondition::GreaterThanOrEqual:
            holds = ratio >= _healthValue;
            break;
        // The default condition: with _healthValue 0.5, ratios of 0.5 and 0.3 succeed and 0.6
        // fails.
        case HealthCondition::LessThanOrEqual:
            holds = ratio <= _healthValue;
            break;
    }
    return holds ? State::Success : State::Failure;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

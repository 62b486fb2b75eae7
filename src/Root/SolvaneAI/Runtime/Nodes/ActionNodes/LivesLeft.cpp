/*
 * Tests the owner's remaining lives against a stored number, using the condition enum of
 * IsMyHealth so both nodes share its stored values.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LivesLeft.h"

#include "platform/engine/GameObject.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

void LivesLeft::OnStart() {
    if (_aiHealth) return;
    if (platform::engine::GameObject* owner = Owner())
        _aiHealth = owner->GetComponent<Components::AIHealth>();
}

State LivesLeft::OnUpdate() {
    const Components::AIHealth* health = _aiHealth.Get();
    if (health == nullptr) return State::Failure;
    const int lives = health->Lives();
    bool holds = false;
    switch (_healthCondition) {
        case IsMyHealth::HealthCondition::EqualTo:
            // Lives are whole numbers, so equality needs no tolerance.
            holds = lives == _healthValue;
            break;
        case IsMyHealth::HealthCondition::GreaterThanOrEqual:
            holds = lives >= _healthValue;
            break;
        // With _healthValue 2, an owner with 2 lives succeeds and one with 3 fails.
        case IsMyHealth::HealthCondition::LessThanOrEqual:
            holds = lives <= _healthValue;
            break;
    }
    return holds ? State::Success : State::Failure;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

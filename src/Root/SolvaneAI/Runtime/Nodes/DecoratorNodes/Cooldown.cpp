#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Cooldown.h"

#include "platform/engine/EngineLog.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

State Cooldown::OnUpdate() {
    if (!_childNode) return State::Failure;
    // The child's state from its last evaluation, before this tick's.
    switch (_childNode->GetState()) {
        case State::Failure:
            _childFailed = _resetOnChildFailure;
            return State::Failure;
        case State::Success:
            if (auto* log = Log()) log->Log("NODE SUCCESS");
            return State::Success;
        default:
            if (_cooldownTime <= Now()) {
                _entered = true;
                return _childNode->Evaluate();
            }
            return State::Failure;
    }
}

void Cooldown::OnStop() {
    if (_entered && !_childFailed) {
        _cooldownTime = Now() + CD;
        if (_childNode) _childNode->ResetSelf();
    }
    _entered = false;
    _childFailed = false;
}

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes

/*
 * A leaf that writes one stored integer into the owner's animator, which OnStart finds and keeps
 * for later evaluations.
 */
#pragma once

// SetAnimatorInt: sets the animation integer _parameterName to _parameterValue; Success.

#include <string>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class SetAnimatorInt final : public NodeKind<SetAnimatorInt, System::ActionNode> {
public:
    static constexpr const char* Kind = "SetAnimatorInt";

    static void DescribeFields(NodeFields<SetAnimatorInt>& f) {
        f.Field("_parameterName", &SetAnimatorInt::_parameterName)
            .Field("_parameterValue", &SetAnimatorInt::_parameterValue);
    }

    // The lookup covers the owner and its children, and is repeated at the next start if it found
    // nothing.
    void OnStart() override {
        if (_animator) return;
        if (platform::engine::GameObject* owner = Owner())
            _animator = owner->GetComponentInChildren<platform::animation::Animator>();
    }
    void OnStop() override {}
    // The value is written again at each evaluation, so it replaces what other nodes set in
    // between. Without an animator nothing is written and the node still succeeds, so its result
    // does not tell whether the parameter was set.
    State OnUpdate() override {
        if (auto* animator = _animator.Get()) animator->SetInteger(_parameterName, _parameterValue);
        return State::Success;
    }
    void SetDescription() override { Description = "Set an integer parameter on the animator"; }

    std::string _parameterName;  // stored
    int _parameterValue = 0;     // stored

private:
    platform::engine::ObjectRef<platform::animation::Animator> _animator;  // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

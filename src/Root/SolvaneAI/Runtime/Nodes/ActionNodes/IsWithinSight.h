#pragma once

// IsWithinSight: asks the owner's AIVision for the first seen object on _targetLayer. Seen: the
// animation bool "Aiming" on, the object stored in _target, Success. None: "Aiming" off, Failure.
// Every start clears _target, so a failed look keeps no stale target. No vision: Failure.

#include <string>

#include "Root/SolvaneAI/Runtime/Components/AIVision.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class IsWithinSight final : public NodeKind<IsWithinSight, System::ActionNode> {
public:
    static constexpr const char* Kind = "IsWithinSight";

    static void DescribeFields(NodeFields<IsWithinSight>& f) {
        f.Field("_targetLayer", &IsWithinSight::_targetLayer).Field("_target", &IsWithinSight::_target);
    }

    void SetBlackboardVariables() override { _target.SetBlackboard(_blackboard); }
    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override {
        Description = "Using the AIVision component, check if there is target in range with the set layer";
    }

    std::string _targetLayer = "Player";                                         // stored
    Variables::ObjectReference _target{Variables::VarRefMode::DisableConstant};  // stored

private:
    platform::engine::ObjectRef<Components::AIVision> _aiVision;           // run time, found at start
    platform::engine::ObjectRef<platform::animation::Animator> _animator;  // run time, found at start
    platform::engine::GameObject* _buffer[1] = {nullptr};                  // run time: one-slot filter buffer
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

#pragma once

// LookAtTarget: turns the owner about the vertical axis to face the target. No target: Failure.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class LookAtTarget final : public NodeKind<LookAtTarget, System::ActionNode> {
public:
    static constexpr const char* Kind = "LookAtTarget";

    static void DescribeFields(NodeFields<LookAtTarget>& f) { f.Field("_target", &LookAtTarget::_target); }

    void SetBlackboardVariables() override { _target.SetBlackboard(_blackboard); }
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Look at a target"; }

    Variables::ObjectReference _target{Variables::VarRefMode::DisableConstant};  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

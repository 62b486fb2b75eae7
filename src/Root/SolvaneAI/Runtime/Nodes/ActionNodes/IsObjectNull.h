#pragma once

// IsObjectNull: Success while the object is there, Failure when it is none (a destroyed object
// counts as none).

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class IsObjectNull final : public NodeKind<IsObjectNull, System::ActionNode> {
public:
    static constexpr const char* Kind = "IsObjectNull";

    static void DescribeFields(NodeFields<IsObjectNull>& f) { f.Field("_object", &IsObjectNull::_object); }

    void SetBlackboardVariables() override { _object.SetBlackboard(_blackboard); }
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override { return _object.Get() != nullptr ? State::Success : State::Failure; }
    void SetDescription() override { Description = "Fail if the object is none"; }

    Variables::ObjectReference _object{Variables::VarRefMode::DisableConstant};  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

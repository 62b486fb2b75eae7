#pragma once

// SetBool: writes _value to the flag; Success.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class SetBool final : public NodeKind<SetBool, System::ActionNode> {
public:
    static constexpr const char* Kind = "SetBool";

    static void DescribeFields(NodeFields<SetBool>& f) {
        f.Field("_value", &SetBool::_value).Field("_bool", &SetBool::_bool);
    }

    void SetBlackboardVariables() override { _bool.SetBlackboard(_blackboard); }
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override {
        _bool.SetValue(_value);
        return State::Success;
    }
    void SetDescription() override { Description = "Set a bool value"; }

    bool _value = false;                                                     // stored
    Variables::BoolReference _bool{Variables::VarRefMode::DisableConstant};  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

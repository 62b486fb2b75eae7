#pragma once

// SetObjectVariable: copies the object of _value into _objectToBeSetted; Success.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class SetObjectVariable final : public NodeKind<SetObjectVariable, System::ActionNode> {
public:
    static constexpr const char* Kind = "SetObjectVariable";

    static void DescribeFields(NodeFields<SetObjectVariable>& f) {
        f.Field("_objectToBeSetted", &SetObjectVariable::_objectToBeSetted)
            .Field("_value", &SetObjectVariable::_value);
    }

    void SetBlackboardVariables() override {
        _objectToBeSetted.SetBlackboard(_blackboard);
        _value.SetBlackboard(_blackboard);
    }
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override {
        _objectToBeSetted.SetValue(_value.Value());
        return State::Success;
    }
    void SetDescription() override { Description = "Sets an object value"; }

    Variables::ObjectReference _objectToBeSetted{Variables::VarRefMode::DisableConstant};  // stored
    Variables::ObjectReference _value{Variables::VarRefMode::DisableConstant};             // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

/*
 * A leaf that gates a branch of the tree on one flag, read anew at each evaluation through a
 * reference bound to the blackboard.
 */
#pragma once

// ConditionalBool: Success when the flag holds the set value, else Failure.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class ConditionalBool final : public NodeKind<ConditionalBool, System::ActionNode> {
public:
    static constexpr const char* Kind = "ConditionalBool";

    // The strings name the stored fields, so renaming one here affects data saved under the old
    // name.
    static void DescribeFields(NodeFields<ConditionalBool>& f) {
        f.Field("_value", &ConditionalBool::_value).Field("_bool", &ConditionalBool::_bool);
    }

    void SetBlackboardVariables() override { _bool.SetBlackboard(_blackboard); }
    void OnStart() override {}
    void OnStop() override {}
    // The result depends on the match, not on the flag being true: with _value false, a false flag
    // gives Success.
    State OnUpdate() override { return _bool.Value() == _value ? State::Success : State::Failure; }
    void SetDescription() override { Description = "Fail if the bool is not the set value"; }

    bool _value = false;                                                     // stored
    Variables::BoolReference _bool{Variables::VarRefMode::DisableConstant};  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

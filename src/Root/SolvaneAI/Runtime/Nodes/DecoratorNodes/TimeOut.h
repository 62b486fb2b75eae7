#pragma once

// TimeOut: fails once more than _duration seconds of game time have passed since its start,
// without evaluating the child (which is neither stopped nor reset: a running child continues its
// run when the node starts again); until then it answers the child's result.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

class TimeOut final : public NodeKind<TimeOut, System::DecoratorNode> {
public:
    static constexpr const char* Kind = "TimeOut";

    static void DescribeFields(NodeFields<TimeOut>& f) { f.Field("_duration", &TimeOut::_duration); }

    void OnStart() override { _startTime = Now(); }
    void OnStop() override {}
    State OnUpdate() override {
        if (Now() - _startTime > _duration) return State::Failure;
        return _childNode->Evaluate();
    }
    void SetDescription() override {
        Description = "if after certain time the child does nto succeed, this node fails";
    }

    float _duration = 1.0f;  // stored: the limit, seconds of game time

private:
    float _startTime = 0.0f;  // run time: game time of the node's start, seconds
};

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes

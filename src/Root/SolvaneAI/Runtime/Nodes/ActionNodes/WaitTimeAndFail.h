#pragma once

// WaitTimeAndFail: Running until _waitTime seconds of game time have passed since its start, then Failure.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class WaitTimeAndFail final : public NodeKind<WaitTimeAndFail, System::ActionNode> {
public:
    static constexpr const char* Kind = "WaitTimeAndFail";

    static void DescribeFields(NodeFields<WaitTimeAndFail>& f) {
        f.Field("_waitTime", &WaitTimeAndFail::_waitTime);
    }

    void OnStart() override { _startTime = Now(); }
    void OnStop() override {}
    State OnUpdate() override { return Now() - _startTime >= _waitTime ? State::Failure : State::Running; }
    void SetDescription() override { Description = "Waits for a specified amount of time and then Fail"; }

    float _waitTime = 1.0f;  // stored, seconds of game time

private:
    float _startTime = 0.0f;  // run time: game time of the node's start, seconds
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

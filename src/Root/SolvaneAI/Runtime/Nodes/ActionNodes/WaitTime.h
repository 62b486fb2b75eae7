#pragma once

// WaitTime: Running until _waitTime seconds of game time have passed since its start, then Success.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class WaitTime final : public NodeKind<WaitTime, System::ActionNode> {
public:
    static constexpr const char* Kind = "WaitTime";

    static void DescribeFields(NodeFields<WaitTime>& f) { f.Field("_waitTime", &WaitTime::_waitTime); }

    void OnStart() override { _startTime = Now(); }
    void OnStop() override {}
    State OnUpdate() override { return Now() - _startTime >= _waitTime ? State::Success : State::Running; }
    void SetDescription() override { Description = "Waits for a specified amount of time"; }

    float _waitTime = 1.0f;  // stored, seconds of game time

private:
    float _startTime = 0.0f;  // run time: game time of the node's start, seconds
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

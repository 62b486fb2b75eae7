#pragma once

// AlwaysSucceed: the child's Failure becomes Success; Running and Success pass unchanged.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

class AlwaysSucceed final : public NodeKind<AlwaysSucceed, System::DecoratorNode> {
public:
    static constexpr const char* Kind = "AlwaysSucceed";

    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override {
        const State result = _childNode->Evaluate();
        return result == State::Failure ? State::Success : result;
    }
    void SetDescription() override { Description = "Always succeed"; }
};

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes

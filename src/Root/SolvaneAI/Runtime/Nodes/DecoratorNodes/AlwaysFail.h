#pragma once

// AlwaysFail: the child's Success becomes Failure; Running and Failure pass unchanged.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

class AlwaysFail final : public NodeKind<AlwaysFail, System::DecoratorNode> {
public:
    static constexpr const char* Kind = "AlwaysFail";

    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override {
        const State result = _childNode->Evaluate();
        return result == State::Success ? State::Failure : result;
    }
    void SetDescription() override { Description = "Always fail"; }
};

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes

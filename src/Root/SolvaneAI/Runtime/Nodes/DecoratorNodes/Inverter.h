#pragma once

// Inverter: swaps the child's Failure and Success; Running stays Running.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

class Inverter final : public NodeKind<Inverter, System::DecoratorNode> {
public:
    static constexpr const char* Kind = "Inverter";

    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override {
        switch (_childNode->Evaluate()) {
            case State::Failure:
                return State::Success;
            case State::Success:
                return State::Failure;
            default:
                return State::Running;
        }
    }
    void SetDescription() override { Description = "Inverts the result of the child node"; }
};

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes

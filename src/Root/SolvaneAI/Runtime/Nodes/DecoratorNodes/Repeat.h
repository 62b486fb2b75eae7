#pragma once

// Repeat: evaluates its child and always answers Running; the child restarts on the tick after
// each finished run. Authored trees put one under the root so that they run for ever.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

class Repeat final : public NodeKind<Repeat, System::DecoratorNode> {
public:
    static constexpr const char* Kind = "Repeat";

    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override {
        _childNode->Evaluate();
        return State::Running;
    }
    void SetDescription() override { Description = "Repeat the child node forever"; }
};

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes

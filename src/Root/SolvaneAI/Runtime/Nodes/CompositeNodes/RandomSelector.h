#pragma once

// RandomSelector: draws one child uniformly when a run starts (the owner world's AIRandom) and
// answers that child's result for the whole run. Needs at least one child (none: Failure).

#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

class RandomSelector final : public NodeKind<RandomSelector, System::CompositeNode> {
public:
    static constexpr const char* Kind = "RandomSelector";

    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Select and Executes a random child node."; }

    int CurrentChild() const { return _current; }

private:
    int _current = 0;  // run time: the chosen child
};

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes

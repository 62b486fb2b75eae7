#pragma once

// Sequencer: runs its children in order until one fails. Only the child at the current index is
// evaluated on a tick, so at most one child finishes per tick: N children that all succeed at once
// take N ticks (Running, ..., Running, Success). Needs at least one child (none: Success).

#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

class Sequencer final : public NodeKind<Sequencer, System::CompositeNode> {
public:
    static constexpr const char* Kind = "Sequencer";

    void OnStart() override { _currentNodeIndex = 0; }
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override {
        Description = "Runs all child nodes in order, until a failure is reached";
    }

    int CurrentIndex() const { return _currentNodeIndex; }

private:
    int _currentNodeIndex = 0;  // run time
};

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes

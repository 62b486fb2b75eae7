#pragma once

// RepeatParallel: evaluates every child once per tick, ignoring their results, and runs for ever;
// a child that finishes starts a new run on the next tick.

#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

class RepeatParallel final : public NodeKind<RepeatParallel, System::CompositeNode> {
public:
    static constexpr const char* Kind = "RepeatParallel";

    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Runs all child nodes in parallel,forever"; }

    std::vector<State> childrenLeftToExecute;  // run time: only its length is used
};

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes

#pragma once

// Parallel: evaluates every child that has not finished in this run, once per tick. A failure
// aborts every child still marked running (the failed one and those after it included) and fails
// the node; a success is kept and the child left alone for the rest of the run. Running while some
// child ran on this tick, else Success (also with no children).

#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

class Parallel final : public NodeKind<Parallel, System::CompositeNode> {
public:
    static constexpr const char* Kind = "Parallel";

    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override {
        Description = "Runs all child nodes in parallel, until a failure is reached";
    }

    // run time: one entry per child, its result in the current run (capacity kept across runs)
    std::vector<State> childrenLeftToExecute;
};

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes

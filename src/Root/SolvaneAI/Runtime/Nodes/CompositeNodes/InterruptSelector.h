#pragma once

// InterruptSelector: a selector that starts again at its first child on every tick, so a
// higher-priority child that starts running or succeeding interrupts (aborts) a lower one that was
// running.

#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Selector.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

class InterruptSelector final : public NodeKind<InterruptSelector, Selector> {
public:
    static constexpr const char* Kind = "InterruptSelector";

    State OnUpdate() override;
    void SetDescription() override { Description = ""; }
};

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes

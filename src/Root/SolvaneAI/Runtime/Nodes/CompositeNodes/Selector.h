#pragma once

// Selector: tries its children in order until one does not fail. A child that answers Running is
// evaluated first again on the next tick (the children before it are not looked at again in this
// run). Running or Success is answered at once; Failure when every remaining child failed (Current
// stays at the last index). No children: Failure.

#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

class Selector : public NodeKind<Selector, System::CompositeNode> {
public:
    static constexpr const char* Kind = "Selector";

    void OnStart() override { Current = 0; }
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override;

    int Current = 0;  // run time: index of the child being tried

protected:
    // The selector step from Current on.
    State SelectFromCurrent();
};

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes

#pragma once

#include "Root/SolvaneAI/Runtime/Nodes/Node.h"

namespace SolvaneAI::Runtime::Nodes::System {

// A leaf of the tree.
class ActionNode : public Node {
protected:
    ActionNode() = default;
};

}  // namespace SolvaneAI::Runtime::Nodes::System

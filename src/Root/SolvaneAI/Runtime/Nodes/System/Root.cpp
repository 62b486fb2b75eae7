/*
 * Drives the tree's run from its top node and deep-copies the child for a cloned root.
 */
#include "Root/SolvaneAI/Runtime/Nodes/System/Root.h"

namespace SolvaneAI::Runtime::Nodes::System {

State Root::OnUpdate() {
    // The child must be set by now, since it is dereferenced as it is.
    const State result = _childNode->Evaluate();
    if (result == State::Failure || result == State::Success) Reset();
    return _childNode->Evaluate();
}

void Root::CloneChildrenInto(Node& copy) const {
    static_cast<Root&>(copy)._childNode = _childNode ? _childNode->Clone() : nullptr;
}

}  // namespace SolvaneAI::Runtime::Nodes::System

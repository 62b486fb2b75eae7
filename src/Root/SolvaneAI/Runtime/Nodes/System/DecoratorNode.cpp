/*
 * Deep-copies a decorator's single child into its clone; an empty slot stays empty in the copy.
 */
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::System {

void DecoratorNode::CloneChildrenInto(Node& copy) const {
    static_cast<DecoratorNode&>(copy)._childNode = _childNode ? _childNode->Clone() : nullptr;
}

}  // namespace SolvaneAI::Runtime::Nodes::System

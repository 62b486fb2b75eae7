/*
 * Edits and deep-copies the ordered child list of a composite node.
 */
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"

#include <algorithm>

namespace SolvaneAI::Runtime::Nodes::System {

// Matches by address, not by content; a node that is not in the list leaves it unchanged.
void CompositeNode::RemoveChildNode(const Node& node) {
    const auto it = std::find_if(_childNodes.begin(), _childNodes.end(),
                                 [&](const std::shared_ptr<Node>& child) { return child.get() == &node; });
    if (it != _childNodes.end()) _childNodes.erase(it);
}

void CompositeNode::CloneChildrenInto(Node& copy) const {
    auto& target = static_cast<CompositeNode&>(copy);
    // Built aside and moved in last, so a child's Clone that throws leaves the copy's list as it
    // was.
    std::vector<std::shared_ptr<Node>> children;
    children.reserve(_childNodes.size());
    for (const auto& child : _childNodes)
        children.push_back(child->Clone());
    target._childNodes = std::move(children);
}

}  // namespace SolvaneAI::Runtime::Nodes::System

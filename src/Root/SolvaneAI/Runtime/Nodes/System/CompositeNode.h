#pragma once

// CompositeNode: a node with an ordered list of children, evaluated in list order by its kind's
// rules. The child links are shared with the tree's node list (a tree asset lists its nodes apart
// from their links); a copy made by Clone holds copies of the children in the same order. The
// list holds no empty entries.

#include <memory>
#include <vector>

#include "Root/SolvaneAI/Runtime/Nodes/Node.h"
#include "platform/core/Assert.h"

namespace SolvaneAI::Runtime::Nodes::System {

class CompositeNode : public Node {
public:
    std::vector<std::shared_ptr<Node>>& GetChildNodes() { return _childNodes; }
    const std::vector<std::shared_ptr<Node>>& GetChildNodes() const { return _childNodes; }
    Node& GetChildNode(int index) const { return *_childNodes.at(static_cast<std::size_t>(index)); }
    int GetChildNodeCount() const { return static_cast<int>(_childNodes.size()); }
    void AddChildNode(std::shared_ptr<Node> node) { _childNodes.push_back(std::move(node)); }
    // Removes the first occurrence.
    void RemoveChildNode(const Node& node);

    std::size_t ChildSlotCount() const override { return _childNodes.size(); }
    Node* ChildSlot(std::size_t index) const override {
        CORVEL_ASSERT(index < _childNodes.size(), "a child slot at or past ChildSlotCount()");
        return _childNodes[index].get();
    }

protected:
    CompositeNode() = default;
    void CloneChildrenInto(Node& copy) const override;

    std::vector<std::shared_ptr<Node>> _childNodes;  // stored, in evaluation order
};

}  // namespace SolvaneAI::Runtime::Nodes::System

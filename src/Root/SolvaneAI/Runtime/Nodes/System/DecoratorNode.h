#pragma once

// DecoratorNode: a node with one child, whose result it transforms or gates. A decorator needs its
// child: a copy made by Clone holds a copy of it.

#include <memory>

#include "Root/SolvaneAI/Runtime/Nodes/Node.h"
#include "platform/core/Assert.h"

namespace SolvaneAI::Runtime::Nodes::System {

class DecoratorNode : public Node {
public:
    void SetChildNode(std::shared_ptr<Node> node) { _childNode = std::move(node); }
    void RemoveChildNode() { _childNode.reset(); }
    Node* GetChildNode() const { return _childNode.get(); }
    const std::shared_ptr<Node>& SharedChild() const { return _childNode; }

    std::size_t ChildSlotCount() const override { return 1; }
    Node* ChildSlot(std::size_t index) const override {
        CORVEL_ASSERT(index == 0, "a decorator has one child slot");
        (void)index;
        return _childNode.get();
    }

protected:
    DecoratorNode() = default;
    void CloneChildrenInto(Node& copy) const override;

    std::shared_ptr<Node> _childNode;  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::System

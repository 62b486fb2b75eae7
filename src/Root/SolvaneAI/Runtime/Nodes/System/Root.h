#pragma once

// Root: the entry node of a tree. Each tick it evaluates its child; when the child finishes, the
// whole tree is reset and the child evaluated again within the same tick (a new run). Otherwise the
// still running child is evaluated a second time in the same tick. So the child is evaluated twice
// per tick, and the root finishes only when the restarted run finishes within the same tick too.

#include <memory>

#include "Root/SolvaneAI/Runtime/Nodes/Node.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "platform/core/Assert.h"

namespace SolvaneAI::Runtime::Nodes::System {

class Root final : public NodeKind<Root, Node> {
public:
    static constexpr const char* Kind = "Root";

    void SetChildNode(std::shared_ptr<Node> node) { _childNode = std::move(node); }
    void RemoveChildNode() { _childNode.reset(); }
    Node* GetChildNode() const { return _childNode.get(); }
    const std::shared_ptr<Node>& SharedChild() const { return _childNode; }

    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Initial Node"; }

    std::size_t ChildSlotCount() const override { return 1; }
    Node* ChildSlot(std::size_t index) const override {
        CORVEL_ASSERT(index == 0, "the root has one child slot");
        (void)index;
        return _childNode.get();
    }

protected:
    void CloneChildrenInto(Node& copy) const override;

private:
    std::shared_ptr<Node> _childNode;  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::System

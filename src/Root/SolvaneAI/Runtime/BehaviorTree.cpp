/*
 * Runs one agent's tree of nodes, makes the per-agent copies and hands the blackboard to the
 * nodes. The links from the root decide what is evaluated, cloned and bound; the node list beside
 * them does not steer any of that. A runner's order is Clone, then BindBlackboard on the copy,
 * then Evaluate once per tick.
 */
#include "Root/SolvaneAI/Runtime/BehaviorTree.h"

#include <algorithm>

#include "Root/SolvaneAI/Runtime/BehaviorTreeReader.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/Root.h"

namespace SolvaneAI::Runtime {

BehaviorTree::BehaviorTree() : _blackboard(std::make_unique<Blackboard>()) {}
BehaviorTree::~BehaviorTree() = default;

// Needs a root, since rootNode is read without a test. The gate is the root's own state and not
// _treeState, which just remembers the last answer.
Nodes::State BehaviorTree::Evaluate() {
    if (rootNode->GetState() != Nodes::State::Running) return _treeState;
    _treeState = rootNode->Evaluate();
    return _treeState;
}

// The copy's _treeState is not taken over: it starts at Running even when this tree has finished.
std::unique_ptr<BehaviorTree> BehaviorTree::Clone() const {
    auto copy = std::make_unique<BehaviorTree>();
    copy->_blackboard = _blackboard->Clone();
    copy->rootNode = rootNode ? rootNode->Clone() : nullptr;
    // The copy's list owns nothing the links do not: it names the copied nodes in pre-order.
    std::vector<std::shared_ptr<Nodes::Node>> nodes;
    CollectShared(copy->rootNode, nodes);
    copy->_nodes = std::move(nodes);
    return copy;
}

// Works on the concrete link types because the list needs shared pointers, while ChildSlot, which
// Traverse uses, hands out raw ones.
void BehaviorTree::CollectShared(const std::shared_ptr<Nodes::Node>& node,
                                 std::vector<std::shared_ptr<Nodes::Node>>& out) {
    if (!node) return;
    out.push_back(node);
    if (auto* composite = dynamic_cast<Nodes::System::CompositeNode*>(node.get())) {
        for (const auto& child : composite->GetChildNodes())
            CollectShared(child, out);
    } else if (auto* decorator = dynamic_cast<Nodes::System::DecoratorNode*>(node.get())) {
        CollectShared(decorator->SharedChild(), out);
    } else if (auto* root = dynamic_cast<Nodes::System::Root*>(node.get())) {
        CollectShared(root->SharedChild(), out);
    }
}

// The index is rebuilt first, so a key error leaves before any node has been given the blackboard.
void BehaviorTree::BindBlackboard() {
    _blackboard->InitDictionary();
    Blackboard* blackboard = _blackboard.get();
    Traverse(rootNode.get(), [blackboard](Nodes::Node& node) { node.SetBlackboard(blackboard); });
}

std::vector<Nodes::Node*> BehaviorTree::GetChildNodes(const Nodes::Node* parent) {
    if (const auto* decorator = dynamic_cast<const Nodes::System::DecoratorNode*>(parent))
        return {decorator->GetChildNode()};
    if (const auto* composite = dynamic_cast<const Nodes::System::CompositeNode*>(parent)) {
        std::vector<Nodes::Node*> children;
        for (const auto& child : composite->GetChildNodes())
            children.push_back(child.get());
        return children;
    }
    if (const auto* root = dynamic_cast<const Nodes::System::Root*>(parent)) return {root->GetChildNode()};
    return {};
}

std::shared_ptr<Nodes::Node> BehaviorTree::CreateNode(const std::string& kind) {
    return BehaviorTreeReader::CreateNode(kind);
}

std::shared_ptr<Nodes::Node> BehaviorTree::CreateNode(const std::string& kind, const glm::vec2& position) {
    (void)position;
    return BehaviorTreeReader::CreateNode(kind);
}

// Drops the list's entry alone: a parent's link or rootNode still holds the node, which then keeps
// being evaluated. A node that is not listed changes nothing.
void BehaviorTree::DeleteNode(const Nodes::Node& node) {
    const auto it = std::find_if(_nodes.begin(), _nodes.end(),
                                 [&](const std::shared_ptr<Nodes::Node>& n) { return n.get() == &node; });
    if (it != _nodes.end()) _nodes.erase(it);
}

}  // namespace SolvaneAI::Runtime

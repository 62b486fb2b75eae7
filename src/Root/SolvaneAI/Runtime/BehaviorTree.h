#pragma once

// BehaviorTree: a root, the list of the tree's nodes and a blackboard; authored data. (The runtime's
// module is TrembyAI.Runtime: these sources, linked into the scene-component library.)

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Root/SolvaneAI/Runtime/Blackboard.h"
#include "Root/SolvaneAI/Runtime/Nodes/Node.h"

namespace SolvaneAI::Runtime {

// A runner never evaluates the authored tree itself: it takes a Clone (its own nodes, blackboard and
// variables, sharing nothing with another agent's copy) and binds it. Limits of the data: a root with
// a child, every decorator with a child, composites without empty entries and a blackboard; a tree
// breaking them is refused when read (BehaviorTreeReader). Main thread only.
class BehaviorTree {
public:
    BehaviorTree();
    ~BehaviorTree();
    BehaviorTree(const BehaviorTree&) = delete;
    BehaviorTree& operator=(const BehaviorTree&) = delete;

    // While the root's state is Running, one tick of the root; once a root evaluation has finished
    // (Failure or Success) the tree is finished for good, and every later Evaluate answers that result
    // without evaluating anything. The root restarts its child whenever the child finishes, so this
    // happens only when the restarted run also finishes within the same tick: authored trees put a
    // Repeat under the root to run for ever. Allocates nothing of its own.
    Nodes::State Evaluate();

    Nodes::Node* GetRootNode() const { return rootNode.get(); }
    // Stores the node as the root (the authoring tool also hides it from its object list).
    void SetRootNode(std::shared_ptr<Nodes::Node> node) { rootNode = std::move(node); }
    Blackboard& GetBlackboard() const { return *_blackboard; }
    const std::vector<std::shared_ptr<Nodes::Node>>& GetNodes() const { return _nodes; }
    Nodes::State GetTreeState() const { return _treeState; }

    // Replaces the node list by a new empty one.
    void Init() { _nodes.clear(); }
    // The per-agent copy: copied blackboard, copied root with its subtree, and as node list exactly
    // the nodes reachable from the copied root, in pre-order.
    std::unique_ptr<BehaviorTree> Clone() const;
    // Rebuilds the blackboard's index, then hands the blackboard to every node reachable from the
    // root (and each node to its references). Throws BlackboardError for a repeated or empty key.
    void BindBlackboard();
    void SetBlackboardOwner(platform::engine::ObjectRef<platform::engine::GameObject> owner) {
        _blackboard->SetOwner(owner);
    }

    // The children of any node: a new one-element list for a decorator or a root (holding its child,
    // even none), a composite's own list (a copy here), otherwise an empty list.
    static std::vector<Nodes::Node*> GetChildNodes(const Nodes::Node* parent);
    // Pre-order walk: the node, then each child's subtree in order; empty links are skipped.
    // Allocates nothing (the children are read in place).
    template <typename Visitor>
    static void Traverse(Nodes::Node* node, Visitor&& visitor) {
        if (node == nullptr) return;
        visitor(*node);
        const std::size_t count = node->ChildSlotCount();
        for (std::size_t i = 0; i < count; ++i)
            Traverse(node->ChildSlot(i), visitor);
    }

    // Authoring (the game itself never calls these). CreateNode makes a node of a registered kind
    // (nullptr for a name that is no node kind); it is not added to the node list and the position
    // is not applied. AddChildNode, RemoveChildNode and CreateBlackboard change nothing in the tree:
    // the authoring tool links nodes and makes blackboards itself.
    static std::shared_ptr<Nodes::Node> CreateNode(const std::string& kind);
    static std::shared_ptr<Nodes::Node> CreateNode(const std::string& kind, const glm::vec2& position);
    void DeleteNode(const Nodes::Node& node);
    void AddChildNode(Nodes::Node& parent, Nodes::Node& child) const {
        (void)parent;
        (void)child;
    }
    void RemoveChildNode(Nodes::Node& parent, Nodes::Node& child) const {
        (void)parent;
        (void)child;
    }
    void CreateBlackboard() const {}

    // Loading: the node list and the blackboard.
    void AddNode(std::shared_ptr<Nodes::Node> node) { _nodes.push_back(std::move(node)); }
    void SetBlackboard(std::unique_ptr<Blackboard> blackboard) { _blackboard = std::move(blackboard); }

private:
    static void CollectShared(const std::shared_ptr<Nodes::Node>& node,
                              std::vector<std::shared_ptr<Nodes::Node>>& out);

    std::shared_ptr<Nodes::Node> rootNode;             // stored: a Root
    Nodes::State _treeState = Nodes::State::Running;   // run time
    std::vector<std::shared_ptr<Nodes::Node>> _nodes;  // stored
    std::unique_ptr<Blackboard> _blackboard;           // stored
};

}  // namespace SolvaneAI::Runtime

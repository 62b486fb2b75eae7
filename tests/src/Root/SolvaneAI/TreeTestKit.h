#pragma once

// Small trees built in code for the node tests: a scripted leaf that answers a list of results and
// writes its life cycle to a shared journal, and a world with an owner object to run them on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Root/SolvaneAI/Runtime/BehaviorTree.h"
#include "Root/SolvaneAI/Runtime/Nodes/Node.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/CompositeNode.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/Root.h"
#include "engine_testkit/TestWorld.h"

namespace corvel::testing::ai {

using SolvaneAI::Runtime::Nodes::Node;
using SolvaneAI::Runtime::Nodes::State;

using Journal = std::vector<std::string>;

// A leaf answering `results` one per update (the last one repeated), journaling
// "<name>.start", "<name>.update", "<name>.stop". Copies share the script and the journal.
class ScriptedLeaf final : public SolvaneAI::Runtime::Nodes::System::ActionNode {
public:
    ScriptedLeaf() = default;
    ScriptedLeaf(std::string name, std::vector<State> results, std::shared_ptr<Journal> journal)
        : _name(std::move(name)), _results(std::move(results)), _journal(std::move(journal)) {}

    std::shared_ptr<Node> Clone() const override {
        auto copy = std::make_shared<ScriptedLeaf>(_name, _results, _journal);
        copy->CopyStoredBase(*this);
        return copy;
    }
    const char* KindName() const override { return "ScriptedLeaf"; }
    void OnStart() override { Write("start"); }
    void OnStop() override { Write("stop"); }
    State OnUpdate() override {
        Write("update");
        const State result =
            _results.empty() ? State::Success : _results[std::min(_updates, _results.size() - 1)];
        ++_updates;
        return result;
    }
    void SetDescription() override {}

    // Changes what the next updates answer.
    void Answer(std::vector<State> results) {
        _results = std::move(results);
        _updates = 0;
    }
    std::size_t Updates() const { return _updates; }

private:
    void Write(const char* what) {
        if (_journal) _journal->push_back(_name + "." + what);
    }

    std::string _name;
    std::vector<State> _results;
    std::shared_ptr<Journal> _journal;
    std::size_t _updates = 0;
};

inline std::shared_ptr<ScriptedLeaf> Leaf(std::string name, std::vector<State> results,
                                          std::shared_ptr<Journal> journal = nullptr) {
    return std::make_shared<ScriptedLeaf>(std::move(name), std::move(results), std::move(journal));
}

template <typename T>
std::shared_ptr<T> Composite(std::vector<std::shared_ptr<Node>> children) {
    auto node = std::make_shared<T>();
    for (auto& child : children)
        node->AddChildNode(std::move(child));
    return node;
}

template <typename T>
std::shared_ptr<T> Decorate(std::shared_ptr<Node> child) {
    auto node = std::make_shared<T>();
    node->SetChildNode(std::move(child));
    return node;
}

// A tree asset whose root has `child`.
inline std::shared_ptr<SolvaneAI::Runtime::BehaviorTree> TreeOf(std::shared_ptr<Node> child) {
    auto tree = std::make_shared<SolvaneAI::Runtime::BehaviorTree>();
    auto root = std::make_shared<SolvaneAI::Runtime::Nodes::System::Root>();
    root->SetChildNode(std::move(child));
    tree->SetRootNode(root);
    return tree;
}

// A world with one object that owns the nodes under test (their game clock and random source).
struct OwnerWorld {
    platform::engine::testing::TestWorld world;
    platform::engine::GameObject* owner = &world.Create("Agent");
    std::unique_ptr<SolvaneAI::Runtime::Blackboard> blackboard = [this] {
        auto b = std::make_unique<SolvaneAI::Runtime::Blackboard>();
        b->SetOwner(owner);
        return b;
    }();

    // Binds a loose node (and its subtree) to this world's blackboard.
    void Bind(Node& node) {
        SolvaneAI::Runtime::BehaviorTree::Traverse(&node,
                                                   [&](Node& n) { n.SetBlackboard(blackboard.get()); });
    }
    void Advance(double seconds) { world.RunFor(seconds); }
};

inline const char* Name(State s) {
    switch (s) {
        case State::Running:
            return "Running";
        case State::Failure:
            return "Failure";
        case State::Success:
            return "Success";
    }
    return "?";
}

}  // namespace corvel::testing::ai

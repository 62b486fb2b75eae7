#pragma once

// Node: one node of a behaviour tree, and its life cycle.

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Root/SolvaneAI/Runtime/Nodes/State.h"

namespace platform::engine {
class GameObject;
class EngineLog;
}  // namespace platform::engine

namespace SolvaneAI::Runtime {
class Blackboard;
}

namespace SolvaneAI::Runtime::Nodes {

// A node is part of an authored tree: its stored fields (identity, position, description, its kind's
// parameters and variable references) are copied by Clone; its run-time fields (state, started flag,
// its kind's caches, timers and indices) start at their initial values in every copy. Main thread
// only.
class Node {
public:
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    // Hands the node's blackboard to each variable reference of the kind (nothing by default).
    virtual void SetBlackboardVariables() {}
    // The copy keeps the stored fields and starts the run-time ones afresh.
    // Composites, decorators and the root copy their children too.
    virtual std::shared_ptr<Node> Clone() const = 0;
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
    virtual State OnUpdate() = 0;
    // Stores the kind's description text in Description (shown by the authoring tool).
    virtual void SetDescription() = 0;
    // The kind's registered name ("Selector", "WaitTime"), as tree files name it.
    virtual const char* KindName() const = 0;

    // One tick: a node that has not started calls OnStart and is started; then OnUpdate gives its
    // state; a finished state (Failure or Success) calls OnStop and ends the run, so the next Evaluate
    // starts a new run. The last state is kept for parents to read until the node is evaluated, reset or
    // aborted again. Evaluate, Reset and Abort allocate nothing of their own.
    State Evaluate();
    // Abort and Reset are the same: every node of the subtree, in pre-order, goes back to not started
    // and Running and gets OnStop, whether it was running or not. ResetSelf does it for the node alone.
    void Abort();
    void Reset();
    void ResetSelf();
    // Connects the node to a blackboard: stores it, then SetBlackboardVariables.
    void SetBlackboard(Blackboard* blackboard);
    Blackboard* GetBlackboard() const { return _blackboard; }

    void SetStarted(bool started) { _started = started; }
    bool HasStarted() const { return _started; }
    void SetState(State state) { _state = state; }
    State GetState() const { return _state; }
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    const std::string& GetGuid() const { return _guid; }
    void SetPosition(const glm::vec2& position) { _position = position; }
    const glm::vec2& GetPosition() const { return _position; }

    // The scene object that runs the tree (its blackboard's owner), or nullptr.
    platform::engine::GameObject* Owner() const;

    // The child links in evaluation order, for walks that must not allocate: a decorator and the
    // root have one slot (which may be empty), a composite one per child, a leaf none.
    virtual std::size_t ChildSlotCount() const { return 0; }
    virtual Node* ChildSlot(std::size_t index) const {
        (void)index;
        return nullptr;
    }

    std::string Description;  // stored: empty at creation

protected:
    Node() = default;
    Node(const Node&) = delete;
    // Copies the stored base fields of `other` (a copy's run-time fields keep their initial values).
    void CopyStoredBase(const Node& other);
    // Replaces the copy's child links by copies of this node's children (kinds with children).
    virtual void CloneChildrenInto(Node& copy) const { (void)copy; }

    // "Now" is the owner's game clock, scaled game time in seconds as float (it stands still at time
    // scale 0).
    // 0 without an owner.
    float Now() const;
    // The owner's engine log, or nullptr without an owner.
    platform::engine::EngineLog* Log() const;

    State _state = State::Running;  // run time
    bool _started = false;          // run time
    std::string _guid;              // stored
    glm::vec2 _position{0.0f};      // stored
    // Stored: a copy still names the source's blackboard until its tree is bound.
    Blackboard* _blackboard = nullptr;  // stored: the tree's blackboard (borrowed from the tree)
};

}  // namespace SolvaneAI::Runtime::Nodes

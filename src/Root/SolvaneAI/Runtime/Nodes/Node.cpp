#include "Root/SolvaneAI/Runtime/Nodes/Node.h"

#include "Root/SolvaneAI/Runtime/BehaviorTree.h"
#include "Root/SolvaneAI/Runtime/Blackboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Nodes {

Node::~Node() = default;

void Node::CopyStoredBase(const Node& other) {
    Description = other.Description;
    _guid = other._guid;
    _position = other._position;
    _blackboard = other._blackboard;
}

State Node::Evaluate() {
    if (!_started) {
        OnStart();
        _started = true;
    }
    _state = OnUpdate();
    if (_state == State::Running) return State::Running;
    OnStop();
    _started = false;
    return _state;
}

void Node::Abort() {
    Reset();
}

void Node::Reset() {
    BehaviorTree::Traverse(this, [](Node& node) { node.ResetSelf(); });
}

void Node::ResetSelf() {
    _started = false;
    _state = State::Running;
    OnStop();
}

void Node::SetBlackboard(Blackboard* blackboard) {
    _blackboard = blackboard;
    SetBlackboardVariables();
}

platform::engine::GameObject* Node::Owner() const {
    return _blackboard ? _blackboard->GetOwner() : nullptr;
}

float Node::Now() const {
    const platform::engine::GameObject* owner = Owner();
    return owner ? static_cast<float>(owner->GetWorld().Loop().GameTime()) : 0.0f;
}

platform::engine::EngineLog* Node::Log() const {
    platform::engine::GameObject* owner = Owner();
    return owner ? &owner->GetWorld().Log() : nullptr;
}

}  // namespace SolvaneAI::Runtime::Nodes

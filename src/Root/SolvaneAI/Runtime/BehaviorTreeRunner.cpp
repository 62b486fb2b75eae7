#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime {

void BehaviorTreeRunner::Start() {
    if (!_tree.tree || _tree.tree->GetRootNode() == nullptr) {
        Log().LogError("BehaviorTreeRunner on '" + Name() + "' has no tree to run");
        return;
    }
    _copy = _tree.tree->Clone();
    _copy->SetBlackboardOwner(&GetGameObject());
    _copy->BindBlackboard();
}

void BehaviorTreeRunner::Update() {
    if (_copy) _copy->Evaluate();
}

const BehaviorTree* BehaviorTreeRunner::GetTree() const {
    return _copy ? _copy.get() : _tree.tree.get();
}

BehaviorTree* BehaviorTreeRunner::GetTree() {
    return _copy.get();
}

}  // namespace SolvaneAI::Runtime

/*
 * Clones the authored tree at start, evaluates that clone on each update, and converts the tree
 * field between scene JSON and a loaded tree. Reading keeps both the path and the tree that
 * BehaviorTreeLibrary gave for it; writing puts out the path alone. Update does nothing until
 * Start has made the clone.
 */
#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"

#include "Root/SolvaneAI/Runtime/BehaviorTreeLibrary.h"
#include "Root/SolvaneAI/Runtime/TreeFileError.h"
#include "platform/engine/ComponentFields.h"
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
    // Before Start this hands out the shared authored tree, which may only be read. A call through
    // a non-const runner picks the other overload and gets null at that stage.
    return _copy ? _copy.get() : _tree.tree.get();
}

BehaviorTree* BehaviorTreeRunner::GetTree() {
    return _copy.get();
}

void BehaviorTreeRunner::DescribeFields(platform::engine::ComponentTypeBuilder<BehaviorTreeRunner>& f) {
    f.Field("_tree", &BehaviorTreeRunner::_tree);
}

}  // namespace SolvaneAI::Runtime

namespace platform::engine {

void FieldCodec<SolvaneAI::Runtime::BehaviorTreeFile>::Read(const Json& j,
                                                            SolvaneAI::Runtime::BehaviorTreeFile& out,
                                                            FieldReadContext& ctx) {
    // A null field is valid and clears both path and tree.
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a behaviour-tree file path string");
    // Filled as a local and moved out last, so an exception that escapes from Load leaves the
    // former field value untouched.
    SolvaneAI::Runtime::BehaviorTreeFile value;
    value.path = j.get<std::string>();
    try {
        value.tree = ctx.GetWorld().Module<SolvaneAI::Runtime::BehaviorTreeLibrary>().Load(value.path);
    } catch (const SolvaneAI::Runtime::TreeFileError& e) {
        ctx.Fail(e.what());
    }
    out = std::move(value);
}

void FieldCodec<SolvaneAI::Runtime::BehaviorTreeFile>::Write(const SolvaneAI::Runtime::BehaviorTreeFile& v,
                                                             Json& out, FieldWriteContext&) {
    out = v.path;
}

}  // namespace platform::engine

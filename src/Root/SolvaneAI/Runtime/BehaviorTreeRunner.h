#pragma once

// BehaviorTreeRunner: runs a behaviour tree for its object. At start it takes its own copy of the
// authored tree (BehaviorTree::Clone), makes its object the copy's blackboard owner and binds the
// copy; then it evaluates the copy once per frame (Update). Nothing is shared between two runners
// of one tree asset. Without a tree it reports that once to the engine log and does nothing.

#include <memory>
#include <string>

#include "Root/SolvaneAI/Runtime/BehaviorTree.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldsForward.h"

namespace SolvaneAI::Runtime {

// The authored "_tree" field: a tree file's path under the content folder, and the tree it gave.
struct BehaviorTreeFile {
    std::string path;
    std::shared_ptr<const BehaviorTree> tree;
};

class BehaviorTreeRunner final : public platform::engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // The runner's tree: the authored one before start, its own bound copy after.
    const BehaviorTree* GetTree() const;
    // The runner's own copy (nullptr before start).
    BehaviorTree* GetTree();
    // Sets the authored tree (scene data, or code that builds a tree); used at the next start.
    void SetTree(std::shared_ptr<const BehaviorTree> tree) { _tree.tree = std::move(tree); }

    BehaviorTreeFile _tree;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BehaviorTreeRunner>& f);

private:
    std::unique_ptr<BehaviorTree> _copy;  // run time: this runner's own tree
};

}  // namespace SolvaneAI::Runtime

// The tree field is read as its file: a scene that names a bad tree fails to load with the object
// and field named, instead of an enemy that stands still.
namespace platform::engine {

template <>
struct FieldCodec<SolvaneAI::Runtime::BehaviorTreeFile> {
    static void Read(const Json& j, SolvaneAI::Runtime::BehaviorTreeFile& out, FieldReadContext& ctx);
    static void Write(const SolvaneAI::Runtime::BehaviorTreeFile& v, Json& out, FieldWriteContext& ctx);
};

}  // namespace platform::engine

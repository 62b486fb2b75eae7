#pragma once

// BehaviorTreeReader: builds a tree asset from its authored JSON text.

#include <memory>
#include <string>
#include <vector>

#include "Root/SolvaneAI/Runtime/BehaviorTree.h"
#include "Root/SolvaneAI/Runtime/TreeFileError.h"

namespace SolvaneAI::Runtime {

class BehaviorTreeReader {
public:
    //   {"rootNode": "root",
    //    "_nodes": [
    //      {"type": "Root", "_guid": "root", "_childNode": "loop"},
    //      {"type": "Repeat", "_guid": "loop", "_childNode": "pick"},
    //      {"type": "Selector", "_guid": "pick", "_childNodes": ["attack", "wait"]},
    //      {"type": "AttackPlayer", "_guid": "attack", "_damage": 10, "_target": {"_key": "Player"}},
    //      {"type": "WaitTime", "_guid": "wait", "_waitTime": 0.5, "_position": [120, 40],
    //       "Description": "idle"}],
    //    "_blackboard": {"_variables": [{"type": "ObjectVariable", "key": "Player"},
    //                                   {"type": "FloatVariable", "key": "Speed", "val": 2.5}]}}
    //
    // A node's other members are its kind's stored fields, by name; absent ones keep the kind's initial
    // values. Node kinds and variable classes are the runtime's own (KnownNodeKinds). The file must be a
    // tree: a Root as rootNode, a child on the root and on every decorator, links that name nodes of the
    // file, one parent per node (no cycle, no shared subtree), at most 1000 nodes deep, unique guids.
    // Anything else throws TreeFileError naming `file` and the node.
    static std::shared_ptr<BehaviorTree> FromJsonText(const std::string& text, const std::string& file);
    // A new node of a registered kind with its initial values, or nullptr for an unknown kind.
    static std::shared_ptr<Nodes::Node> CreateNode(const std::string& kind);
    static std::vector<std::string> KnownNodeKinds();
};

}  // namespace SolvaneAI::Runtime

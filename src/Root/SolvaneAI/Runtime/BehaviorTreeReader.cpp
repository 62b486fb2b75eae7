/*
 * Builds a linked tree from JSON text, refusing what the later recursive walks could not take. A
 * table maps each kind name to a pair of functions, one creating the node and one reading its
 * stored fields. FromJsonText goes in two passes: it first makes the blackboard and all nodes,
 * keyed by guid, then links children by guid, since a node may name a child that stands later in
 * the file. With the links in place it checks the shape (one parent, limited depth, no cycle)
 * before it sets the root. Failures in the text or the shape leave as TreeFileError.
 */
#include "Root/SolvaneAI/Runtime/BehaviorTreeReader.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unordered_map>

#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/AttackPlayer.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/ConditionalBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/FindPlayerGO.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsAIAwake.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsMyHealth.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsObjectNull.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsWithinSight.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LivesLeft.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/Logger.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/LookAtTarget.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/MoveToPosition.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/NavMeshMoveToTarget.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/NavMeshPickRandomPosition.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetAnimatorInt.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetObjectVariable.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SpawnAction.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/WaitTime.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/WaitTimeAndFail.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/InterruptSelector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Parallel.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/RandomSelector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/RepeatParallel.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Selector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Sequencer.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/AlwaysFail.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/AlwaysSucceed.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Cooldown.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Inverter.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Repeat.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/TimeOut.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/Root.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/FloatVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/IntVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/ObjectVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/StringVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/Vector3Variable.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace SolvaneAI::Runtime {

using Json = nlohmann::ordered_json;
using Nodes::Node;

namespace {

// Counted in nodes from a parentless node, which is depth 1: a chain of 1000 nodes passes and the
// 1001st is refused.
constexpr int MaxDepth = 1000;

// Hides the node's concrete type behind two functions, so the reader can treat all kinds alike.
struct KindEntry {
    std::function<std::shared_ptr<Node>()> create;
    // Reads one stored field by name; false when the kind has no such field.
    std::function<bool(Node&, const std::string&, const Json&)> read;
};

// Both functions are made for the same T. The static_cast in read relies on this: read must be
// given a node that came from the same entry's create, as FromJsonText does.
template <typename T>
KindEntry Entry() {
    KindEntry e;
    e.create = [] { return std::make_shared<T>(); };
    e.read = [](Node& node, const std::string& name, const Json& value) {
        const auto* member = Nodes::NodeDescription<T>().Find(name);
        // Answering false instead of throwing leaves the error text to the caller, which knows the
        // field, node and file.
        if (member == nullptr) return false;
        member->read(static_cast<T&>(node), value);
        return true;
    };
    return e;
}

// Built at the first call and shared afterwards. A new node kind must be added here (and its
// header included above), or files naming it are refused and CreateNode answers nullptr for it.
const std::map<std::string, KindEntry>& Kinds() {
    using namespace Nodes;
    static const std::map<std::string, KindEntry> kinds = [] {
        std::map<std::string, KindEntry> k;
        const auto add = [&k](const char* name, KindEntry e) {
            // emplace keeps the first entry and reports the clash, so two classes with the same
            // Kind text show up at the first use of the table. This is a logic_error, a mistake in
            // the program, and is not turned into a TreeFileError.
            if (!k.emplace(name, std::move(e)).second)
                throw std::logic_error(std::string("the node kind '") + name + "' is registered twice");
        };
        add(System::Root::Kind, Entry<System::Root>());
        add(CompositeNodes::Selector::Kind, Entry<CompositeNodes::Selector>());
        add(CompositeNodes::InterruptSelector::Kind, Entry<CompositeNodes::InterruptSelector>());
        add(CompositeNodes::Sequencer::Kind, Entry<CompositeNodes::Sequencer>());
        add(CompositeNodes::Parallel::Kind, Entry<CompositeNodes::Parallel>());
        add(CompositeNodes::RepeatParallel::Kind, Entry<CompositeNodes::RepeatParallel>());
        add(CompositeNodes::RandomSelector::Kind, Entry<CompositeNodes::RandomSelector>());
        add(DecoratorNodes::AlwaysFail::Kind, Entry<DecoratorNodes::AlwaysFail>());
        add(DecoratorNodes::AlwaysSucceed::Kind, Entry<DecoratorNodes::AlwaysSucceed>());
        add(DecoratorNodes::Inverter::Kind, Entry<DecoratorNodes::Inverter>());
        add(DecoratorNodes::Repeat::Kind, Entry<DecoratorNodes::Repeat>());
        add(DecoratorNodes::TimeOut::Kind, Entry<DecoratorNodes::TimeOut>());
        add(DecoratorNodes::Cooldown::Kind, Entry<DecoratorNodes::Cooldown>());
        add(ActionNodes::AttackPlayer::Kind, Entry<ActionNodes::AttackPlayer>());
        add(ActionNodes::ConditionalBool::Kind, Entry<ActionNodes::ConditionalBool>());
        add(ActionNodes::FindPlayerGO::Kind, Entry<ActionNodes::FindPlayerGO>());
        add(ActionNodes::IsAIAwake::Kind, Entry<ActionNodes::IsAIAwake>());
        add(ActionNodes::IsObjectNull::Kind, Entry<ActionNodes::IsObjectNull>());
        add(ActionNodes::IsMyHealth::Kind, Entry<ActionNodes::IsMyHealth>());
        add(ActionNodes::IsWithinSight::Kind, Entry<ActionNodes::IsWithinSight>());
        add(ActionNodes::LivesLeft::Kind, Entry<ActionNodes::LivesLeft>());
        add(ActionNodes::Logger::Kind, Entry<ActionNodes::Logger>());
        add(ActionNodes::LookAtTarget::Kind, Entry<ActionNodes::LookAtTarget>());
        add(ActionNodes::MoveToPosition::Kind, Entry<ActionNodes::MoveToPosition>());
        add(ActionNodes::NavMeshMoveToTarget::Kind, Entry<ActionNodes::NavMeshMoveToTarget>());
        add(ActionNodes::NavMeshPickRandomPosition::Kind, Entry<ActionNodes::NavMeshPickRandomPosition>());
        add(ActionNodes::SetAnimatorInt::Kind, Entry<ActionNodes::SetAnimatorInt>());
        add(ActionNodes::SetBool::Kind, Entry<ActionNodes::SetBool>());
        add(ActionNodes::SetObjectVariable::Kind, Entry<ActionNodes::SetObjectVariable>());
        add(ActionNodes::SpawnAction::Kind, Entry<ActionNodes::SpawnAction>());
        add(ActionNodes::WaitTime::Kind, Entry<ActionNodes::WaitTime>());
        add(ActionNodes::WaitTimeAndFail::Kind, Entry<ActionNodes::WaitTimeAndFail>());
        return k;
    }();
    return kinds;
}

// Without a "val" member the variable keeps the initial value of its class.
template <typename V>
std::unique_ptr<Variables::BlackboardVariable> MakeVariable(const Json& j) {
    auto variable = std::make_unique<V>();
    if (j.contains("val")) Nodes::ReadNodeField(j["val"], variable->val);
    return variable;
}

// Makes one variable from its JSON object. Nothing here compares it with the others; repeated keys
// are found once the whole blackboard is filled.
std::unique_ptr<Variables::BlackboardVariable> ReadVariable(const Json& j, const std::string& file) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        throw TreeFileError(file + ": a blackboard variable needs a \"type\"");
    // Other members are refused so that a misspelt one, such as "value" for "val", is reported and
    // does not silently leave the initial value.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "key" && it.key() != "val")
            throw TreeFileError(file + ": unknown blackboard variable member '" + it.key() + "'");
    const std::string type = j["type"].get<std::string>();
    std::unique_ptr<Variables::BlackboardVariable> variable;
    if (type == "BoolVariable") {
        variable = MakeVariable<Variables::BoolVariable>(j);
    } else if (type == "FloatVariable") {
        variable = MakeVariable<Variables::FloatVariable>(j);
    } else if (type == "IntVariable") {
        variable = MakeVariable<Variables::IntVariable>(j);
    } else if (type == "StringVariable") {
        variable = MakeVariable<Variables::StringVariable>(j);
    } else if (type == "Vector3Variable") {
        variable = MakeVariable<Variables::Vector3Variable>(j);
    } else if (type == "ObjectVariable") {
        // A tree asset names no scene object: an object variable starts as none.
        if (j.contains("val") && !j["val"].is_null())
            throw TreeFileError(file + ": an object variable holds no value in a tree file");
        // Reached when "val" is absent or null; both mean no object.
        variable = std::make_unique<Variables::ObjectVariable>();
    } else {
        throw TreeFileError(file + ": unknown blackboard variable type '" + type + "'");
    }
    // A missing key is not refused at this point: the key check is left to InitDictionary in
    // FromJsonText.
    if (j.contains("key")) Nodes::ReadNodeField(j["key"], variable->key);
    return variable;
}

// Carries a node from the creating pass to the linking pass. The json pointer refers into the
// parsed document, so it holds only while that document lives and its node array is not changed.
struct Pending {
    std::shared_ptr<Node> node;
    const Json* json;
};

}  // namespace

// The node is returned just as created: the guid and the SetDescription call that FromJsonText
// adds are left to the caller.
std::shared_ptr<Node> BehaviorTreeReader::CreateNode(const std::string& kind) {
    const auto& kinds = Kinds();
    const auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : it->second.create();
}

std::vector<std::string> BehaviorTreeReader::KnownNodeKinds() {
    std::vector<std::string> names;
    // The table is an ordered map, so the names come out sorted and not in the order of
    // registration.
    for (const auto& [name, entry] : Kinds())
        names.push_back(name);
    return names;
}

// The tree is handed out only after all checks have passed, so a caller never sees a half-linked
// one.
std::shared_ptr<BehaviorTree> BehaviorTreeReader::FromJsonText(const std::string& text,
                                                               const std::string& file) {
    Json doc;
    try {
        // The parser's own error type is translated here, so that callers have one type to catch
        // for a bad file.
        doc = platform::json::ParseOrderedTree(text);
    } catch (const platform::json::JsonError& e) {
        throw TreeFileError(file + ": not a JSON document (" + e.what() + ")");
    }
    if (!doc.is_object()) throw TreeFileError(file + ": a tree file is a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "rootNode" && it.key() != "_nodes" && it.key() != "_blackboard")
            throw TreeFileError(file + ": unknown tree member '" + it.key() + "'");

    auto tree = std::make_shared<BehaviorTree>();
    // A file whose "_blackboard" is absent or null still gets this empty one, because BehaviorTree
    // uses its blackboard without a test.
    auto blackboard = std::make_unique<Blackboard>();
    if (doc.contains("_blackboard") && !doc["_blackboard"].is_null()) {
        const Json& b = doc["_blackboard"];
        if (!b.is_object()) throw TreeFileError(file + ": \"_blackboard\" is an object");
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != "_variables")
                throw TreeFileError(file + ": unknown blackboard member '" + it.key() + "'");
        if (b.contains("_variables")) {
            if (!b["_variables"].is_array()) throw TreeFileError(file + ": \"_variables\" is an array");
            for (const Json& v : b["_variables"])
                blackboard->AddVariable(ReadVariable(v, file));
        }
    }
    // The keys are checked now, so a bad file fails when read and not at an agent's start.
    try {
        blackboard->InitDictionary();
    } catch (const BlackboardError& e) {
        throw TreeFileError(file + ": " + e.what());
    }

    const auto& kinds = Kinds();
    // Finds nodes by guid for the linking pass. It also keeps each node alive while links are
    // undone after an error. Its iteration order is unspecified, so in a file with several faults
    // the one reported first is not fixed.
    std::unordered_map<std::string, Pending> byGuid;
    if (!doc.contains("_nodes") || !doc["_nodes"].is_array())
        throw TreeFileError(file + ": \"_nodes\" is an array");
    // First pass: creates each node and reads its plain fields, leaving links as text. Nothing is
    // looked up by guid yet, so the order of the nodes in the file is free.
    for (const Json& j : doc["_nodes"]) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
            throw TreeFileError(file + ": every node needs a \"type\"");
        if (!j.contains("_guid") || !j["_guid"].is_string() || j["_guid"].get<std::string>().empty())
            throw TreeFileError(file + ": every node needs a \"_guid\"");
        const std::string kind = j["type"].get<std::string>();
        const std::string guid = j["_guid"].get<std::string>();
        const auto entry = kinds.find(kind);
        if (entry == kinds.end())
            throw TreeFileError(file + ": node '" + guid + "' has an unknown kind '" + kind + "'");
        auto node = entry->second.create();
        node->SetGuid(guid);
        // Comes before the fields are read, so a "Description" stored in the file is written last
        // and wins.
        node->SetDescription();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& name = it.key();
            // These members are dealt with outside the field loop; without the skip they would be
            // taken for unknown fields of the kind.
            if (name == "type" || name == "_guid" || name == "_childNode" || name == "_childNodes") continue;
            try {
                // "_position" and "Description" belong to nodes of all kinds and are handled
                // before the kind's own field table is asked.
                if (name == "_position") {
                    glm::vec2 position{0.0f};
                    Nodes::ReadNodeField(it.value(), position);
                    node->SetPosition(position);
                } else if (name == "Description") {
                    Nodes::ReadNodeField(it.value(), node->Description);
                } else if (!entry->second.read(*node, name, it.value())) {
                    // Thrown without file or node, because the catch below adds them. An unknown
                    // "_foo" on the node 'wait' of ai.json ends as: ai.json: node 'wait'
                    // (WaitTime), field '_foo': unknown field '_foo'.
                    throw TreeFileError("unknown field '" + name + "'");
                }
            } catch (const TreeFileError& e) {
                throw TreeFileError(file + ": node '" + guid + "' (" + kind + "), field '" + name +
                                    "': " + e.what());
            }
        }
        const bool hasChildNode = j.contains("_childNode");
        const bool hasChildNodes = j.contains("_childNodes");
        const bool isComposite = dynamic_cast<Nodes::System::CompositeNode*>(node.get()) != nullptr;
        const bool isSingle = dynamic_cast<Nodes::System::DecoratorNode*>(node.get()) != nullptr ||
                              dynamic_cast<Nodes::System::Root*>(node.get()) != nullptr;
        // The mere presence of the member counts, even with a null value. A composite takes
        // "_childNodes" alone, a decorator or root "_childNode" alone, and other kinds neither.
        if ((hasChildNode && !isSingle) || (hasChildNodes && !isComposite))
            throw TreeFileError(file + ": node '" + guid + "' (" + kind + ") cannot have those children");
        // emplace does not overwrite, so a repeated guid is caught here; otherwise links to it
        // would be ambiguous. No links exist yet, which is why this can throw outside the block
        // that undoes them.
        if (!byGuid.emplace(guid, Pending{node, &j}).second)
            throw TreeFileError(file + ": the guid '" + guid + "' is given twice");
        // The list follows the file's order and also holds nodes the root does not reach.
        // BehaviorTree::Clone leaves those out of an agent's copy.
        tree->AddNode(node);
    }

    // A refused file's nodes may link into a cycle: the links are undone before the error leaves.
    try {
        // Resolves a child's guid; `parent` serves the error text. The result is never null, so
        // composites get no empty entries.
        const auto find = [&](const Json& ref, const std::string& parent) -> std::shared_ptr<Node> {
            if (!ref.is_string())
                throw TreeFileError(file + ": node '" + parent + "' links a child by its guid");
            const auto it = byGuid.find(ref.get<std::string>());
            if (it == byGuid.end())
                throw TreeFileError(file + ": node '" + parent + "' links '" + ref.get<std::string>() +
                                    "', which the file does not hold");
            return it->second.node;
        };
        // Second pass. Parents are visited in the map's order, but a composite's children are
        // added in the order of its own array, and that order is what the walks follow.
        for (auto& [guid, pending] : byGuid) {
            const Json& j = *pending.json;
            if (auto* composite = dynamic_cast<Nodes::System::CompositeNode*>(pending.node.get())) {
                // A composite may leave the member out and then has no children; a decorator or a
                // root without a child is refused below.
                if (j.contains("_childNodes")) {
                    if (!j["_childNodes"].is_array())
                        throw TreeFileError(file + ": node '" + guid + "': \"_childNodes\" is an array");
                    for (const Json& ref : j["_childNodes"])
                        composite->AddChildNode(find(ref, guid));
                }
            } else if (auto* decorator = dynamic_cast<Nodes::System::DecoratorNode*>(pending.node.get())) {
                if (!j.contains("_childNode") || j["_childNode"].is_null())
                    throw TreeFileError(file + ": decorator '" + guid + "' has no child");
                decorator->SetChildNode(find(j["_childNode"], guid));
            } else if (auto* root = dynamic_cast<Nodes::System::Root*>(pending.node.get())) {
                if (!j.contains("_childNode") || j["_childNode"].is_null())
                    throw TreeFileError(file + ": the root '" + guid + "' has no child");
                root->SetChildNode(find(j["_childNode"], guid));
            }
        }

        if (!doc.contains("rootNode") || !doc["rootNode"].is_string())
            throw TreeFileError(file + ": \"rootNode\" names the root's guid");
        const auto rootIt = byGuid.find(doc["rootNode"].get<std::string>());
        // The type is tested as well as the guid, because BehaviorTree expects a Root here.
        // Further Root nodes elsewhere in the file are not refused by this test.
        if (rootIt == byGuid.end() ||
            dynamic_cast<Nodes::System::Root*>(rootIt->second.node.get()) == nullptr)
            throw TreeFileError(file + ": \"rootNode\" must name a Root node of the file");

        // Evaluating, copying and resetting walk the links recursively and without a test: a file
        // must be a tree (one parent per node, so no cycle and no sharing that a copy would multiply),
        // of a depth the walks can take.
        std::unordered_map<const Node*, int> parents;
        // Counts incoming links over all nodes, reached by the root or not. If 'a' and 'b' both
        // list 'c', the second link raises its count to 2 and throws; so does one composite
        // listing 'c' twice.
        for (const auto& [guid, pending] : byGuid) {
            const Node& node = *pending.node;
            for (std::size_t i = 0; i < node.ChildSlotCount(); ++i)
                if (const Node* child = node.ChildSlot(i); child != nullptr && ++parents[child] > 1)
                    throw TreeFileError(file + ": the node '" + child->GetGuid() +
                                        "' has more than one parent");
        }
        // Marks what can be reached from a parentless node. Having at most one parent each, nodes
        // are visited once, and a cycle cannot be entered from outside, so the loop below ends.
        // This is why the parent count has to come first.
        std::unordered_map<const Node*, bool> reached;
        for (const auto& [guid, pending] : byGuid) {
            // Nodes with a parent are reached through it. Starting from all parentless nodes, not
            // just the named root, puts detached subtrees under the depth limit too.
            if (parents.count(pending.node.get()) != 0) continue;
            // An explicit stack, not recursion, so that an overlong chain meets the depth test
            // instead of exhausting the call stack.
            std::vector<std::pair<const Node*, int>> stack{{pending.node.get(), 1}};
            while (!stack.empty()) {
                const auto [node, depth] = stack.back();
                stack.pop_back();
                if (depth > MaxDepth)
                    throw TreeFileError(file + ": the tree is deeper than " + std::to_string(MaxDepth) +
                                        " nodes");
                reached[node] = true;
                for (std::size_t i = 0; i < node->ChildSlotCount(); ++i)
                    if (const Node* child = node->ChildSlot(i)) stack.emplace_back(child, depth + 1);
            }
        }
        // What is left unmarked lies on a cycle or hangs below one. With 'a' linking 'b' and 'b'
        // linking 'a', both have a parent, neither starts a walk, and the lookup gives false for
        // both.
        for (const auto& [guid, pending] : byGuid)
            if (!reached[pending.node.get()])
                throw TreeFileError(file + ": the node '" + guid + "' is its own descendant");
        tree->SetRootNode(rootIt->second.node);
    } catch (...) {
        // Nodes in a cycle hold each other by shared pointers and would never be freed. All nodes
        // are cleared, including those not yet linked when the error came. The map still owns them
        // meanwhile, so dropping a link does not set off a chain of destructors down a deep tree.
        for (auto& [guid, pending] : byGuid) {
            if (auto* composite = dynamic_cast<Nodes::System::CompositeNode*>(pending.node.get()))
                composite->GetChildNodes().clear();
            else if (auto* decorator = dynamic_cast<Nodes::System::DecoratorNode*>(pending.node.get()))
                decorator->RemoveChildNode();
            else if (auto* root = dynamic_cast<Nodes::System::Root*>(pending.node.get()))
                root->RemoveChildNode();
        }
        // Rethrows the same exception with its type and text unchanged.
        throw;
    }
    // Replaces the blackboard the tree's constructor made. The nodes are not bound to it: that
    // happens on an agent's copy, through BindBlackboard.
    tree->SetBlackboard(std::move(blackboard));
    return tree;
}

}  // namespace SolvaneAI::Runtime

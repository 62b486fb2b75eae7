// Tree files: a good one read and run by a runner from a scene field, and bad ones refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Root/SolvaneAI/Runtime/BehaviorTreeReader.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Cooldown.h"
#include "Root/SolvaneAI/Runtime/Variables/FloatVariable.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime;

// Links go by _guid and form one line, root to loop to cool to pick, which then holds set and
// wait. The order of the entries matters too: the first test finds the Cooldown at index 2 and the
// Selector at index 3. The refusal test reuses the text in front of a NUL byte.
const char* const Good = R"({
  "rootNode": "root",
  "_nodes": [
    {"type": "Root", "_guid": "root", "_childNode": "loop"},
    {"type": "Repeat", "_guid": "loop", "_childNode": "cool"},
    {"type": "Cooldown", "_guid": "cool", "CD": 2.5, "_resetOnChildFailure": true, "_childNode": "pick"},
    {"type": "Selector", "_guid": "pick", "_childNodes": ["set", "wait"], "_position": [10, 20],
     "Description": "authored"},
    {"type": "SetBool", "_guid": "set", "_value": true, "_bool": {"_key": "Flag"}},
    {"type": "WaitTime", "_guid": "wait", "_waitTime": 0.5}],
  "_blackboard": {"_variables": [{"type": "BoolVariable", "key": "Flag"},
                                 {"type": "FloatVariable", "key": "Speed", "val": 2.5}]}})";

TEST(TreeReader, ReadsNodesTheirFieldsLinksAndBlackboard) {
    // The second argument is the name that error messages give the file; no file of that name is
    // opened for this text.
    auto tree = BehaviorTreeReader::FromJsonText(Good, "good.json");
    ASSERT_NE(tree->GetRootNode(), nullptr);
    EXPECT_EQ(tree->GetNodes().size(), 6u);
    // The fields are checked on the copy, so a field that is read but left out of a node's Clone
    // fails here as well.
    auto copy = tree->Clone();
    ASSERT_EQ(copy->GetNodes().size(), 6u);
    // Relies on Clone keeping the nodes in file order.
    auto* cooldown = dynamic_cast<Nodes::DecoratorNodes::Cooldown*>(copy->GetNodes()[2].get());
    // ASSERT, because the next lines dereference the pointer.
    ASSERT_NE(cooldown, nullptr);
    EXPECT_FLOAT_EQ(cooldown->CD, 2.5f);
    EXPECT_TRUE(cooldown->_resetOnChildFailure);
    EXPECT_EQ(copy->GetNodes()[3]->Description, "authored");
    EXPECT_EQ(copy->GetNodes()[3]->GetPosition(), glm::vec2(10, 20));
    copy->BindBlackboard();
    EXPECT_FLOAT_EQ(copy->GetBlackboard().GetVariable<Variables::FloatVariable>("Speed")->Value(), 2.5f);
}

// A root over a chain of `n` inverters ending in a wait.
std::string DeepChain(int n) {
    // For n = 2 the chain is r, n0, n1, n2, where n0 and n1 are inverters and n2 is the wait.
    std::string nodes = R"({"type": "Root", "_guid": "r", "_childNode": "n0"})";
    // Each entry brings its own leading comma, so the list needs no trimming at its end. Inverter
    // i names i + 1 as its child, and the last one names the wait added after the loop.
    for (int i = 0; i < n; ++i)
        nodes += R"(, {"type": "Inverter", "_guid": "n)" + std::to_string(i) + R"(", "_childNode": "n)" +
                 std::to_string(i + 1) + "\"}";
    nodes += R"(, {"type": "WaitTime", "_guid": "n)" + std::to_string(n) + "\"}";
    // The blackboard is left out, so depth is the only thing that sets this tree apart from an
    // accepted one.
    return R"({"rootNode": "r", "_nodes": [)" + nodes + "]}";
}

// Each case breaks one rule and must be refused with a message that names both the problem and the
// file.
TEST(TreeReader, RefusesBrokenFilesNamingTheProblem) {
    // 1200 inverters are well past the limit of 1000 that the expected message states.
    const std::string deep = DeepChain(1200);
    struct Case {
        const char* name;
        std::string json;
        // Not owned. For the NUL case it points into nulAfterGood, which therefore has to outlive
        // the list of cases.
        const char* fragment;
    };
    const std::string good = Good;
    // Offsets count from zero, so a NUL placed right behind the good text sits at exactly its
    // length.
    const std::string nulAfterGood = "a NUL byte at offset " + std::to_string(good.size());
    // The two cycle cases need different checks. Reached from the root, a is the child of both r
    // and b, so counting parents finds it. In the unreachable cycle a and b have one parent each,
    // and only following the links down from a node back to itself shows the loop.
    const std::vector<Case> cases{
        {"not json", "{", "not a JSON document"},
        // The JSON library alone would stop at the NUL and read the good tree before it.
        {"nul then more text", good + std::string(1, '\0') + good, nulAfterGood.c_str()},
        {"unknown kind", R"({"rootNode": "r", "_nodes": [{"type": "Fly", "_guid": "r"}]})",
         "unknown kind 'Fly'"},
        {"unknown field",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "w"},
             {"type": "WaitTime", "_guid": "w", "_wait": 1}]})",
         "unknown field '_wait'"},
        {"wrong form",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "w"},
             {"type": "WaitTime", "_guid": "w", "_waitTime": "long"}]})",
         "expected a number"},
        {"root without child", R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r"}]})",
         "has no child"},
        {"dangling link",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "x"}]})",
         "does not hold"},
        {"cycle",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "a"},
             {"type": "Inverter", "_guid": "a", "_childNode": "b"}, {"type": "Inverter", "_guid": "b", "_childNode": "a"}]})",
         "more than one parent"},  // a cycle reached from the root gives its entry two parents
        {"shared subtree",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "s"},
             {"type": "Sequencer", "_guid": "s", "_childNodes": ["w", "w"]}, {"type": "WaitTime", "_guid": "w"}]})",
         "more than one parent"},
        {"unreachable cycle",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "w"}, {"type": "WaitTime", "_guid": "w"},
             {"type": "Inverter", "_guid": "a", "_childNode": "b"}, {"type": "Inverter", "_guid": "b", "_childNode": "a"}]})",
         "its own descendant"},
        {"too deep", deep, "deeper than 1000"},
        {"repeated key",
         R"({"rootNode": "r", "_nodes": [{"type": "Root", "_guid": "r", "_childNode": "w"}, {"type": "WaitTime", "_guid": "w"}],
             "_blackboard": {"_variables": [{"type": "IntVariable", "key": "N"}, {"type": "IntVariable", "key": "N"}]}})",
         "given twice"},
        {"root not a Root", R"({"rootNode": "w", "_nodes": [{"type": "WaitTime", "_guid": "w"}]})",
         "must name a Root"},
    };
    for (const Case& c : cases) {
        // Only TreeFileError is caught. Any other exception leaves the loop and fails the test, so
        // the type of the error is checked along with its text.
        try {
            BehaviorTreeReader::FromJsonText(c.json, "bad.json");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const TreeFileError& e) {
            // Looks for a fragment, so the rest of the wording may change without touching the
            // cases.
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
                << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << c.name;
        }
    }
}

TEST(TreeReader, KnowsEveryNodeKindOfTheRuntime) {
    const auto kinds = BehaviorTreeReader::KnownNodeKinds();
    // A new node kind has to raise this count.
    EXPECT_EQ(kinds.size(), 32u);  // the root, 6 composites, 6 decorators, 19 actions
    for (const auto& kind : kinds) {
        // Goes from name to node and back: a kind registered under a name other than its own
        // KindName is caught here, and a null result ends the test before it is dereferenced.
        auto node = BehaviorTreeReader::CreateNode(kind);
        ASSERT_NE(node, nullptr) << kind;
        EXPECT_EQ(std::string(node->KindName()), kind);
    }
    // Creating an unknown kind by name gives null; it is reading a file with one that throws.
    EXPECT_EQ(BehaviorTreeReader::CreateNode("Nothing"), nullptr);
}

}  // namespace
}  // namespace corvel::testing::ai

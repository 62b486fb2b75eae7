// The node life cycle, the root's double evaluation, the finished tree, per-agent copies and resets.

#include <gtest/gtest.h>

#include "Root/SolvaneAI/Runtime/BehaviorTreeRunner.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsAIAwake.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetBool.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/WaitTime.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Selector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Sequencer.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Inverter.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Repeat.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolVariable.h"
#include "src/Root/SolvaneAI/TreeTestKit.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime;
using namespace SolvaneAI::Runtime::Nodes;

TEST(NodeLifeCycle, StartsOnceStopsOnTheFinishingTickAndStartsAgainAfter) {
    auto journal = std::make_shared<Journal>();
    // The leaf is scripted with one result per update and writes its start, update and stop calls
    // to the shared journal.
    auto leaf = Leaf("a", {State::Running, State::Success, State::Success}, journal);

    EXPECT_EQ(leaf->Evaluate(), State::Running);
    EXPECT_TRUE(leaf->HasStarted());
    EXPECT_EQ(leaf->Evaluate(), State::Success);
    EXPECT_FALSE(leaf->HasStarted());
    EXPECT_EQ(leaf->GetState(), State::Success);  // kept for parents to read
    // The previous tick finished and cleared the started flag, so this call starts the leaf again
    // and, since it succeeds at once, starts, updates and stops it within one evaluation.
    EXPECT_EQ(leaf->Evaluate(), State::Success);

    EXPECT_EQ(*journal,
              (Journal{"a.start", "a.update", "a.update", "a.stop", "a.start", "a.update", "a.stop"}));
}

TEST(NodeLifeCycle, ResetStopsEveryNodeOfTheSubtreeOnceInPreOrderRunningOrNot) {
    auto journal = std::make_shared<Journal>();
    auto a = Leaf("a", {State::Running}, journal);
    auto b = Leaf("b", {State::Running}, journal);
    auto c = Leaf("c", {State::Running}, journal);
    auto inner = Composite<CompositeNodes::Sequencer>({b, c});
    auto top = Composite<CompositeNodes::Sequencer>({a, inner});
    // The sequencer stops at a, which returns Running, so inner is never entered.
    top->Evaluate();  // a runs; b and c never started
    // Clears a's start and update so that the journal holds just what Reset causes.
    journal->clear();

    top->Reset();

    // The two sequencers are reset as well but do not write to the journal, so only the leaves
    // appear, in the order a walk from the top meets them.
    EXPECT_EQ(*journal, (Journal{"a.stop", "b.stop", "c.stop"}));
    for (Node* n : std::initializer_list<Node*>{top.get(), a.get(), inner.get(), b.get(), c.get()}) {
        EXPECT_FALSE(n->HasStarted());
        // A reset node reads Running, the same state as one that has not been evaluated yet.
        EXPECT_EQ(n->GetState(), State::Running);
    }
}

TEST(Traversal, ADecoratorWithoutAChildListsOneEmptySlotAndTheWalkSkipsIt) {
    auto inverter = std::make_shared<DecoratorNodes::Inverter>();
    const auto children = BehaviorTree::GetChildNodes(inverter.get());
    // The empty slot is returned as a null pointer, so code that uses GetChildNodes directly has
    // to check each entry. Traverse does this itself.
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], nullptr);
    EXPECT_TRUE(BehaviorTree::GetChildNodes(Leaf("x", {}).get()).empty());
    EXPECT_TRUE(BehaviorTree::GetChildNodes(nullptr).empty());

    int visited = 0;
    BehaviorTree::Traverse(inverter.get(), [&](Node&) { ++visited; });
    // The one visit is the inverter itself.
    EXPECT_EQ(visited, 1);
}

TEST(RootNode, EvaluatesItsChildTwicePerTick) {
    OwnerWorld w;
    auto leaf = Leaf("a", {State::Running});
    auto tree = TreeOf(leaf);
    w.Bind(*tree->GetRootNode());

    EXPECT_EQ(tree->Evaluate(), State::Running);
    EXPECT_EQ(leaf->Updates(), 2u);
}

// In the first tick a and b succeed one after the other, which leaves the index at 2. In the
// second, c succeeds and moves it to 3, where d runs and holds it.
TEST(RootNode, ASequencerUnderTheRootAdvancesTwoChildrenPerTick) {
    auto journal = std::make_shared<Journal>();
    auto seq = Composite<CompositeNodes::Sequencer>(
        {Leaf("a", {State::Success}, journal), Leaf("b", {State::Success}, journal),
         Leaf("c", {State::Success}, journal), Leaf("d", {State::Running}, journal)});
    auto tree = TreeOf(seq);

    EXPECT_EQ(tree->Evaluate(), State::Running);
    EXPECT_EQ(seq->CurrentIndex(), 2);
    EXPECT_EQ(tree->Evaluate(), State::Running);
    EXPECT_EQ(seq->CurrentIndex(), 3);
}

// Within one tick the leaf first succeeds and is then started again by the second evaluation. The
// tick takes the result of that second run, so the success does not end the tree.
TEST(RootNode, AChildThatFinishesAndRunsOnItsRestartKeepsTheTreeRunning) {
    auto leaf = Leaf("a", {State::Success, State::Running});
    auto tree = TreeOf(leaf);
    EXPECT_EQ(tree->Evaluate(), State::Running);
    EXPECT_EQ(tree->Evaluate(), State::Running);
    EXPECT_EQ(tree->GetTreeState(), State::Running);
}

TEST(RootNode, AChildThatFinishesTwiceInOneTickEndsTheTreeForGood) {
    // Success and Failure are both used up in the first tick. The Running that follows would
    // revive the tree if it were ever reached.
    auto leaf = Leaf("a", {State::Success, State::Failure, State::Running});
    auto tree = TreeOf(leaf);

    EXPECT_EQ(tree->Evaluate(), State::Failure);  // the restarted run's result
    // Taken after the tree has finished, so any later evaluation of the leaf would show up as a
    // higher count.
    const std::size_t updates = leaf->Updates();
    EXPECT_EQ(tree->Evaluate(), State::Failure);
    EXPECT_EQ(tree->Evaluate(), State::Failure);
    EXPECT_EQ(leaf->Updates(), updates);  // nothing evaluated any more
}

// The agent starts asleep, so the awake check fails, the sequencer fails with it, and both
// evaluations of the first tick finish. That ends the tree, and waking the agent afterwards does
// not start it again.
TEST(RootNode, ASleepingAgentsAwakeCheckUnderTheRootEndsItsTreeEvenAfterItWakes) {
    OwnerWorld w;
    auto& awake = w.owner->AddComponent<Components::AIAwakeStatus>();
    auto& runner = w.owner->AddComponent<BehaviorTreeRunner>();
    runner.SetTree(TreeOf(Composite<CompositeNodes::Sequencer>(
        {std::make_shared<ActionNodes::IsAIAwake>(), std::make_shared<ActionNodes::WaitTime>()})));

    w.world.Step();
    EXPECT_EQ(runner.GetTree()->GetTreeState(), State::Failure);
    awake.SetAwake(true);
    w.world.Step(10);
    EXPECT_EQ(runner.GetTree()->GetTreeState(), State::Failure);
}

TEST(Runner, TwoRunnersOfOneTreeAssetShareNoNodeStateAndNoVariable) {
    platform::engine::testing::TestWorld world;
    auto flag = std::make_unique<Variables::BoolVariable>();
    flag->key = "Flag";
    auto set = std::make_shared<ActionNodes::SetBool>();
    set->_value = true;
    set->_bool.SetKey("Flag");
    auto wait = std::make_shared<ActionNodes::WaitTime>();
    // Far longer than the test runs, so each agent's sequence is still waiting when its state is
    // checked.
    wait->_waitTime = 100.0f;
    auto tree = TreeOf(Decorate<DecoratorNodes::Repeat>(Composite<CompositeNodes::Sequencer>({set, wait})));
    // Ownership of the variable passes to the asset's blackboard here, and the local pointer is
    // empty afterwards.
    tree->GetBlackboard().AddVariable(std::move(flag));

    auto& first = world.Add<BehaviorTreeRunner>("First");
    first.SetTree(tree);
    // The first agent runs before the second exists. If running changed the asset, the second copy
    // would start from altered state, and the checks on the asset below would fail.
    world.Step();  // the first agent has run: its flag is up, its sequence waits
    auto& second = world.Add<BehaviorTreeRunner>("Second");
    second.SetTree(tree);
    world.Step();  // the second starts on its own copy

    auto flagOf = [](BehaviorTreeRunner& r) {
        return r.GetTree()->GetBlackboard().GetVariable<Variables::BoolVariable>("Flag")->Value();
    };
    EXPECT_TRUE(flagOf(first));
    EXPECT_TRUE(flagOf(second));
    // The asset itself was never evaluated nor bound to an agent.
    EXPECT_FALSE(tree->GetBlackboard().GetAllVariables().empty());
    // Read from the plain list because the asset's blackboard was never bound and so has no key
    // index to look in. The cast holds because the flag is the single variable in it.
    EXPECT_FALSE(static_cast<Variables::BoolVariable*>(tree->GetBlackboard().GetAllVariables()[0])->Value());
    EXPECT_EQ(tree->GetRootNode()->GetState(), State::Running);
    EXPECT_FALSE(tree->GetRootNode()->HasStarted());
    EXPECT_NE(first.GetTree()->GetRootNode(), second.GetTree()->GetRootNode());

    // Lowering one agent's flag leaves the other's alone.
    first.GetTree()->GetBlackboard().GetVariable<Variables::BoolVariable>("Flag")->SetValue(false);
    EXPECT_FALSE(flagOf(first));
    EXPECT_TRUE(flagOf(second));
    // Each copy's blackboard is owned by its own agent.
    EXPECT_EQ(first.GetTree()->GetBlackboard().GetOwner(), &first.GetGameObject());
    EXPECT_EQ(second.GetTree()->GetBlackboard().GetOwner(), &second.GetGameObject());
}

// Four nodes are expected: the root, the selector, a and b. A clone gathers its list by walking
// from its root, so the orphan is dropped.
TEST(Runner, TheCopyListsExactlyTheNodesReachableFromItsRootInPreOrder) {
    auto a = Leaf("a", {});
    auto b = Leaf("b", {});
    auto sel = Composite<CompositeNodes::Selector>({a, b});
    auto tree = TreeOf(sel);
    tree->AddNode(Leaf("orphan", {}));  // listed by the asset, reachable from nowhere

    const auto copy = tree->Clone();
    ASSERT_EQ(copy->GetNodes().size(), 4u);
    EXPECT_EQ(copy->GetNodes()[0].get(), copy->GetRootNode());
    EXPECT_STREQ(copy->GetNodes()[1]->KindName(), "Selector");
    EXPECT_STREQ(copy->GetNodes()[2]->KindName(), "ScriptedLeaf");
    // Compares addresses, showing that the leaf in the list is a copy and not the asset's own
    // node.
    for (const auto& node : copy->GetNodes())
        EXPECT_NE(node.get(), a.get());
}

}  // namespace
}  // namespace corvel::testing::ai

// The composites over scripted children, tick by tick, as tables.

#include <gtest/gtest.h>

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/InterruptSelector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Parallel.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/RandomSelector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/RepeatParallel.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Selector.h"
#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Sequencer.h"
#include "src/Root/SolvaneAI/TreeTestKit.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime::Nodes;
// One-letter states keep the scripts and expected results in the table below narrow enough to read
// as rows.
constexpr State R = State::Running;
constexpr State F = State::Failure;
constexpr State S = State::Success;

// One row of the table: how to build the node, what its children answer, and what must come out.
// The order of the fields matters because the rows fill them by position.
struct CompositeCase {
    const char* name;
    std::function<std::shared_ptr<Node>(std::vector<std::shared_ptr<Node>>)> make;
    // ScriptedLeaf repeats its last answer, so {R} means a child that runs for ever. A child that
    // is evaluated less often than its list is long leaves the rest unused: in the first row, a
    // gives F and its S is never asked for.
    std::vector<std::vector<State>> children;  // each child's answers, one per update
    std::vector<State> ticks;                  // the node's result on successive ticks
    // Compared whole and in order, so it also proves what did not happen: a child that must be
    // left alone simply has no entry.
    Journal journal;                           // the children's life cycle over those ticks
};

// Hides the composite's type behind one signature so that rows for different composites fit in the
// same field. The lambda names its return type because Composite<T> gives a shared_ptr<T>, and the
// conversion to Node happens there.
template <typename T>
std::function<std::shared_ptr<Node>(std::vector<std::shared_ptr<Node>>)> Make() {
    return [](std::vector<std::shared_ptr<Node>> c) -> std::shared_ptr<Node> {
        return Composite<T>(std::move(c));
    };
}

class CompositeTable : public ::testing::TestWithParam<CompositeCase> {};

// Runs one row without a world or blackboard, so only composites that can evaluate unbound belong
// in this table. RandomSelector draws from the world's source and has its own test further down.
TEST_P(CompositeTable, AnswersAndEvaluatesItsChildrenTickByTick) {
    const CompositeCase& c = GetParam();
    // One journal for all the children: separate ones would lose the order of calls between
    // siblings.
    auto journal = std::make_shared<Journal>();
    std::vector<std::shared_ptr<Node>> children;
    // Children are named by position, 0 as a, 1 as b, 2 as c, which are the names the expected
    // journals use.
    for (std::size_t i = 0; i < c.children.size(); ++i)
        children.push_back(Leaf(std::string(1, static_cast<char>('a' + i)), c.children[i], journal));
    auto node = c.make(children);
    // EXPECT rather than ASSERT, so after a wrong tick the remaining ticks and the journal are
    // still checked.
    for (std::size_t t = 0; t < c.ticks.size(); ++t)
        EXPECT_EQ(node->Evaluate(), c.ticks[t]) << "tick " << t;
    EXPECT_EQ(*journal, c.journal);
}

// Compare the two selector rows with scripts {F, S} and {R}. On the second tick Selector goes
// straight to b.update, while InterruptSelector evaluates a again, gets S, and stops the still
// running b. In the aborting Parallel row b fails and stops itself, then every child is stopped: b
// gets a second stop and c one without ever starting. OnStop must therefore cope with both.
INSTANTIATE_TEST_SUITE_P(
    Composites, CompositeTable,
    ::testing::Values(
        CompositeCase{"SelectorStaysOnItsRunningChild",
                      Make<CompositeNodes::Selector>(),
                      {{F, S}, {R}},
                      {R, R},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.update"}},
        CompositeCase{"SelectorSucceedsWithTheFirstSuccess",
                      Make<CompositeNodes::Selector>(),
                      {{F}, {S}, {S}},
                      {S},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.stop"}},
        CompositeCase{"SelectorFailsWhenEveryChildFails",
                      Make<CompositeNodes::Selector>(),
                      {{F}, {F}},
                      {F},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.stop"}},
        CompositeCase{"SelectorWithoutChildrenFails", Make<CompositeNodes::Selector>(), {}, {F}, {}},
        CompositeCase{"InterruptSelectorAbortsTheRunningChildWhenTheFirstSucceeds",
                      Make<CompositeNodes::InterruptSelector>(),
                      {{F, S}, {R}},
                      {R, S},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "a.start", "a.update",
                       "a.stop", "b.stop"}},
        CompositeCase{"SequencerFinishesOneChildPerTick",
                      Make<CompositeNodes::Sequencer>(),
                      {{S}, {S}, {S}},
                      {R, R, S},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.stop", "c.start",
                       "c.update", "c.stop"}},
        CompositeCase{"SequencerFailsAtTheFirstFailure",
                      Make<CompositeNodes::Sequencer>(),
                      {{S}, {F}, {S}},
                      {R, F},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.stop"}},
        CompositeCase{"ParallelAbortsEveryUnfinishedChildAtAFailure",
                      Make<CompositeNodes::Parallel>(),
                      {{R}, {F}, {R}},
                      {F},
                      {"a.start", "a.update", "b.start", "b.update", "b.stop", "a.stop", "b.stop", "c.stop"}},
        CompositeCase{"ParallelLeavesASucceededChildAloneForTheRun",
                      Make<CompositeNodes::Parallel>(),
                      {{S}, {R, S}},
                      {R, S},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.update", "b.stop"}},
        CompositeCase{"ParallelWithoutChildrenSucceeds", Make<CompositeNodes::Parallel>(), {}, {S}, {}},
        CompositeCase{"RepeatParallelRunsEveryChildForEver",
                      Make<CompositeNodes::RepeatParallel>(),
                      {{S}, {F}},
                      {R, R},
                      {"a.start", "a.update", "a.stop", "b.start", "b.update", "b.stop", "a.start",
                       "a.update", "a.stop", "b.start", "b.update", "b.stop"}}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return std::string(info.param.name); });

TEST(RandomSelector, DrawsOneChildPerRunFromTheWorldsSourceAndKeepsItForTheRun) {
    OwnerWorld w;
    // The expected child is the draw times the child count, rounded down: 0.9 * 3 = 2.7 gives
    // index 2, and 0.1 * 3 = 0.3 gives index 0.
    std::vector<float> draws{0.9f, 0.1f};
    std::size_t next = 0;
    // The source holds draws and next by reference, so both must outlive every evaluation. The
    // modulo keeps an unexpected third draw inside the vector, and next still counts it for the
    // check at the end.
    w.world->Module<SolvaneAI::Runtime::AIRandom>().SetSource([&] { return draws[next++ % draws.size()]; });
    auto journal = std::make_shared<Journal>();
    // Only c needs two ticks, so drawing it first gives a run long enough to show that the choice
    // is kept.
    auto node = Composite<CompositeNodes::RandomSelector>(
        {Leaf("a", {S}, journal), Leaf("b", {S}, journal), Leaf("c", {R, S}, journal)});
    // Must come before the first Evaluate, since the node reaches the world's random source
    // through the blackboard's owner.
    w.Bind(*node);

    EXPECT_EQ(node->Evaluate(), R);  // 0.9 of three children: the third
    EXPECT_EQ(node->CurrentChild(), 2);
    EXPECT_EQ(node->Evaluate(), S);  // same child, no new draw
    EXPECT_EQ(node->Evaluate(), S);  // a new run: 0.1 picks the first
    // The index stays readable after the run has finished.
    EXPECT_EQ(node->CurrentChild(), 0);
    // Three evaluations made two runs, and so two draws.
    EXPECT_EQ(next, 2u);
}

}  // namespace
}  // namespace corvel::testing::ai

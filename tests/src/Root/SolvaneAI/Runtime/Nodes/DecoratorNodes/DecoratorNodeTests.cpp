// The decorators: result mapping as a table, and the timed ones on the world's game clock.

#include <gtest/gtest.h>

#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/AlwaysFail.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/AlwaysSucceed.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Cooldown.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Inverter.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/Repeat.h"
#include "Root/SolvaneAI/Runtime/Nodes/DecoratorNodes/TimeOut.h"
#include "src/Root/SolvaneAI/TreeTestKit.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime::Nodes;
constexpr State R = State::Running;
constexpr State F = State::Failure;
constexpr State S = State::Success;

// What one decorator must answer on its first tick for each of the three results its child can
// give.
struct MappingCase {
    const char* decorator;
    std::function<std::shared_ptr<Node>(std::shared_ptr<Node>)> make;
    State whenRunning, whenFailure, whenSuccess;
};

// Gives decorators of different types one factory signature, converting the shared_ptr<T> to a
// Node pointer on return.
template <typename T>
std::function<std::shared_ptr<Node>(std::shared_ptr<Node>)> Wrap() {
    return [](std::shared_ptr<Node> c) -> std::shared_ptr<Node> { return Decorate<T>(std::move(c)); };
}

TEST(Decorators, MapTheirChildsResults) {
    // Running passes through every decorator here, because an unfinished child has no result to
    // map yet. Repeat answers Running to finished children as well, so it never ends by itself.
    const std::vector<MappingCase> cases{
        {"AlwaysFail", Wrap<DecoratorNodes::AlwaysFail>(), R, F, F},
        {"AlwaysSucceed", Wrap<DecoratorNodes::AlwaysSucceed>(), R, S, S},
        {"Inverter", Wrap<DecoratorNodes::Inverter>(), R, S, F},
        {"Repeat", Wrap<DecoratorNodes::Repeat>(), R, R, R},
    };
    for (const MappingCase& c : cases) {
        for (const auto& [child, expected] : std::vector<std::pair<State, State>>{
                 {R, c.whenRunning}, {F, c.whenFailure}, {S, c.whenSuccess}}) {
            // A new node and leaf for each pair: a node keeps its state between ticks, so a reused
            // one could carry the previous result into this check.
            auto node = c.make(Leaf("x", {child}));
            EXPECT_EQ(node->Evaluate(), expected) << c.decorator << " over " << Name(child);
        }
    }
}

// The leaf succeeds on every update, so two ticks must journal two complete runs, each with its
// own start and stop.
TEST(Decorators, RepeatRestartsItsChildOnTheTickAfterEachRun) {
    auto journal = std::make_shared<Journal>();
    auto node = Decorate<DecoratorNodes::Repeat>(Leaf("a", {S}, journal));
    node->Evaluate();
    node->Evaluate();
    EXPECT_EQ(*journal, (Journal{"a.start", "a.update", "a.stop", "a.start", "a.update", "a.stop"}));
}

// Ticks `node` once per frame of `dt` for `seconds`, recording each result with its time.
std::vector<std::pair<double, State>> TickFor(OwnerWorld& w, Node& node, double seconds, float dt) {
    std::vector<std::pair<double, State>> out;
    // Relative to the current game time, so the helper also works on a world that has already been
    // stepped.
    const double end = w.world.Loop().GameTime() + seconds;
    // The small tolerance absorbs rounding in the summed steps, which could otherwise add a frame
    // when the clock lands a hair short of the end.
    while (w.world.Loop().GameTime() < end - 1e-9) {
        // The clock moves before the evaluation, so the first recorded tick is at one dt, not at
        // zero, and each time is the one the node saw.
        w.world.Loop().Step(dt);
        out.emplace_back(w.world.Loop().GameTime(), node.Evaluate());
    }
    return out;
}

// The parameter is the frame length in seconds. Expectations are worked out from the clock instead
// of from frame counts, so they hold for each step size.
class TimedDecorators : public ::testing::TestWithParam<float> {};

TEST_P(TimedDecorators, TimeOutFailsFromTheFirstTickPastItsDurationWithoutAskingItsChild) {
    OwnerWorld w;
    auto child = Leaf("a", {R});
    auto node = Decorate<DecoratorNodes::TimeOut>(child);
    node->_duration = 1.0f;
    w.Bind(*node);
    // The run begins at the first evaluation, one step into a new world. With steps of 0.1 the
    // time-out is therefore due after about 1.1, not 1.0.
    const float start = static_cast<float>(GetParam());  // the first tick's time
    // TickFor finishes all its ticks before the first check here, so the break only skips recorded
    // results. The child is inspected after the full 1.5 seconds.
    for (const auto& [time, state] : TickFor(w, *node, 1.5, GetParam())) {
        // Strictly greater: a tick exactly at the duration still expects Running.
        if (static_cast<float>(time) - start > 1.0f) {
            EXPECT_EQ(state, F) << "at " << time;
            break;  // a finished run: the next tick starts a new one
        }
        EXPECT_EQ(state, R) << "at " << time;
    }
    // The child was neither stopped nor reset by the time-out: it is still in its first run.
    EXPECT_TRUE(child->HasStarted());
}

TEST_P(TimedDecorators, CooldownBlocksForItsLengthAfterARunThenLetsTheChildRunAgain) {
    OwnerWorld w;
    auto journal = std::make_shared<Journal>();
    auto node = Decorate<DecoratorNodes::Cooldown>(Leaf("a", {S}, journal));
    node->CD = 5.0f;
    w.Bind(*node);

    w.world.Loop().Step(GetParam());
    EXPECT_EQ(node->Evaluate(), S);
    const float until = node->CooldownEnd();
    EXPECT_FLOAT_EQ(until, static_cast<float>(w.world.Loop().GameTime()) + 5.0f);
    int blocked = 0;
    // Looks one step ahead, so every tick inside the loop still falls before the end of the
    // cooldown. The step after the loop is the one that reaches it.
    while (static_cast<float>(w.world.Loop().GameTime()) + GetParam() < until) {
        w.world.Loop().Step(GetParam());
        EXPECT_EQ(node->Evaluate(), F);
        ++blocked;
    }
    // Without this the blocked checks would pass unnoticed if the loop never ran.
    EXPECT_GT(blocked, 0);
    EXPECT_EQ(node->CooldownEnd(), until);  // a blocked evaluation does not extend it
    w.world.Loop().Step(GetParam());
    // Drops the first run's entries so that the comparison below sees only the run after the
    // cooldown.
    journal->clear();
    EXPECT_EQ(node->Evaluate(), S);
    EXPECT_EQ(*journal,
              (Journal{"a.start", "a.update", "a.stop", "a.stop"}));  // its run, then the reset alone
}

TEST_P(TimedDecorators, CooldownStartsAlsoAfterARunWhoseChildFailed) {
    OwnerWorld w;
    auto node = Decorate<DecoratorNodes::Cooldown>(Leaf("a", {F}));
    node->_resetOnChildFailure = true;  // spares only a child seen failed before it is evaluated
    w.Bind(*node);
    w.world.Loop().Step(GetParam());
    EXPECT_EQ(node->Evaluate(), F);
    // CD is not set in this test, so the 5 seconds here pin its default.
    EXPECT_FLOAT_EQ(node->CooldownEnd(), static_cast<float>(w.world.Loop().GameTime()) + 5.0f);
}

INSTANTIATE_TEST_SUITE_P(StepSizes, TimedDecorators, ::testing::Values(1.0f / 60.0f, 0.1f));

TEST(Decorators, CooldownAnswersAChildLeftSucceededWithoutEvaluatingItAndLogsIt) {
    OwnerWorld w;
    auto child = Leaf("a", {F});
    auto node = Decorate<DecoratorNodes::Cooldown>(child);
    w.Bind(*node);
    // The state is set by hand while the script would answer Failure, so a Success can only come
    // from the stored state.
    child->SetState(S);
    EXPECT_EQ(node->Evaluate(), S);
    EXPECT_EQ(child->Updates(), 0u);
    EXPECT_TRUE(w.world.Log().Contains("NODE SUCCESS"));
}

// Nothing is bound to this node, so the missing child has to be noticed before the clock is
// needed.
TEST(Decorators, CooldownWithoutAChildFails) {
    DecoratorNodes::Cooldown node;
    EXPECT_EQ(node.Evaluate(), F);
}

}  // namespace
}  // namespace corvel::testing::ai

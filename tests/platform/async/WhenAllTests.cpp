/*
 * Checks how WhenAll combines the outcomes of its tasks: results, faults, cancellations and being
 * dropped. The children wait on TaskCompletionSource gates, so each test fixes the order in which
 * they end by calling TrySetResult, and the outcome is checked right after that call. Only the
 * Delay in the first test needs the loop to run frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "AsyncTestSupport.h"

namespace platform::async::testing {
namespace {

using loop::MainLoop;
using testing::Boom;
using testing::Contexts;
using ::testing::ElementsAre;

Task<int> ValueAfter(Task<> gate, int v) {
    co_await gate;
    co_return v;
}

Task<> FailAfter(Task<> gate) {
    co_await gate;
    throw Boom();
}

Task<> CancelAfter(Task<> gate) {
    co_await gate;
    throw OperationCanceledException();
}

TEST(WhenAll, EndsWhenTheLastTaskEndsWithResultsInArgumentOrder) {
    MainLoop loop;
    TaskCompletionSource<> a, b;
    // A task without a result still takes a place in the tuple, as std::monostate, so the second
    // number is at index 2.
    Task<std::tuple<int, std::monostate, int>> mixed =
        WhenAll(ValueAfter(b.Task(), 1), Delay(100, loop), ValueAfter(a.Task(), 2));
    Task<std::vector<int>> typed = WhenAll(std::vector<Task<int>>{});
    EXPECT_TRUE(typed.IsCompletedSuccessfully());  // nothing to wait for
    std::vector<Task<int>> list;
    list.push_back(ValueAfter(b.Task(), 10));
    list.push_back(ValueAfter(a.Task(), 20));
    typed = WhenAll(std::move(list));
    // Ends the later argument first, yet the results must still come out as 1, 2 and 10, 20.
    a.TrySetResult();
    EXPECT_FALSE(mixed.IsCompleted());
    b.TrySetResult();
    EXPECT_FALSE(mixed.IsCompleted());  // the delay still runs
    EXPECT_THAT(typed.Result(), ElementsAre(10, 20));
    loop.RunFor(0.1, 0.1f);
    ASSERT_TRUE(mixed.IsCompletedSuccessfully());
    EXPECT_EQ(std::get<0>(mixed.Result()), 1);
    EXPECT_EQ(std::get<2>(mixed.Result()), 2);
}

TEST(WhenAll, WaitsForAllThenRethrowsTheFirstFaultAndReportsTheOthers) {
    MainLoop loop;
    TaskCompletionSource<> early, late;
    std::vector<Task<>> tasks;
    tasks.push_back(FailAfter(late.Task()));
    tasks.push_back(CancelAfter(early.Task()));
    tasks.push_back(FailAfter(early.Task()));
    Task<> all = WhenAll(std::move(tasks));
    early.TrySetResult();
    EXPECT_FALSE(all.IsCompleted());  // still waiting for the first one
    late.TrySetResult();
    // One task was cancelled and two failed: a fault outweighs the cancellation.
    EXPECT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), Boom);
    EXPECT_THAT(Contexts(loop), ElementsAre("task"));  // the second fault is not lost
}

TEST(WhenAll, ACancelledTaskAmongSuccessesCancels) {
    MainLoop loop;
    TaskCompletionSource<> gate;
    auto all = WhenAll(CancelAfter(gate.Task()), ValueAfter(gate.Task(), 1));
    gate.TrySetResult();
    EXPECT_TRUE(all.IsCanceled());
    // A cancellation is not an error, so nothing is reported to the loop.
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

TEST(WhenAll, StoppingItStopsTheTasksItOwns) {
    MainLoop loop;
    TaskCompletionSource<> gate;
    int resumed = 0;
    auto child = [&]() -> Task<> {
        co_await gate.Task();
        ++resumed;
    };
    { Task<> all = WhenAll(child(), child()); }
    // The block above has destroyed the combined task and with it both children, so opening the
    // gate finds nobody to resume.
    gate.TrySetResult();
    EXPECT_EQ(resumed, 0);
}

}  // namespace
}  // namespace platform::async::testing

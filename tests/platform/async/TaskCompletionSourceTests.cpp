#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"

namespace platform::async::testing {
namespace {

using loop::MainLoop;
using testing::Boom;
using ::testing::ElementsAre;

enum class Completion { Result, Exception, Canceled };

bool Apply(TaskCompletionSource<int>& tcs, Completion c, int value) {
    switch (c) {
        case Completion::Result:
            return tcs.TrySetResult(value);
        case Completion::Exception:
            return tcs.TrySetException(std::make_exception_ptr(Boom()));
        case Completion::Canceled:
            return tcs.TrySetCanceled();
    }
    return false;
}

class CompletionSourceFirstWins : public ::testing::TestWithParam<std::tuple<Completion, Completion>> {};

TEST_P(CompletionSourceFirstWins, LaterCompletionsAnswerFalseAndChangeNothing) {
    const auto [first, second] = GetParam();
    MainLoop loop;
    TaskCompletionSource<int> tcs;
    Task<int> task = tcs.Task();
    int resumed = 0;
    auto awaiter = [&]() -> Task<> {
        try {
            (void)co_await task;
        } catch (...) {
        }
        ++resumed;
    };
    Task<> a = awaiter();
    EXPECT_TRUE(Apply(tcs, first, 1));
    EXPECT_FALSE(Apply(tcs, second, 2));
    EXPECT_FALSE(Apply(tcs, first, 3));
    EXPECT_EQ(resumed, 1);
    switch (first) {
        case Completion::Result:
            EXPECT_EQ(task.Result(), 1);
            break;
        case Completion::Exception:
            EXPECT_THROW((void)task.Result(), Boom);
            break;
        case Completion::Canceled:
            EXPECT_TRUE(task.IsCanceled());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CompletionSourceFirstWins,
    ::testing::Combine(::testing::Values(Completion::Result, Completion::Exception, Completion::Canceled),
                       ::testing::Values(Completion::Result, Completion::Exception, Completion::Canceled)));

TEST(CompletionSource, RacingThreadsHaveExactlyOneWinnerAndItsValueArrivesOnTheLoopThread) {
    MainLoop loop;
    TaskCompletionSource<int> tcs;
    Task<int> task = tcs.Task();
    std::thread::id resumedOn;
    int got = -1;
    auto awaiter = [&]() -> Task<> {
        got = co_await task;
        resumedOn = std::this_thread::get_id();
    };
    Task<> a = awaiter();
    constexpr int kThreads = 8;
    std::latch go(kThreads);
    std::atomic<int> winners{0}, winner{-1};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            go.arrive_and_wait();
            if (tcs.TrySetResult(i)) {
                ++winners;
                winner = i;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_FALSE(task.IsCompleted());  // posted, not run on the foreign thread
    loop.Step(0.1f);
    EXPECT_EQ(got, winner.load());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(CompletionSource, EveryTaskHandleSeesTheOneCompletionInline) {
    MainLoop loop;
    TaskCompletionSource<> tcs;
    Task<> first = tcs.Task();
    Task<> second = tcs.Task();
    std::vector<int> order;
    auto awaiter = [&](Task<>& t, int id) -> Task<> {
        co_await t;
        order.push_back(id);
    };
    Task<> a = awaiter(first, 1), b = awaiter(second, 2);
    tcs.TrySetResult();
    EXPECT_THAT(order, ElementsAre(1, 2));  // inline, inside TrySetResult
    EXPECT_TRUE(first.IsCompletedSuccessfully() && second.IsCompletedSuccessfully());
}

TEST(CompletionSource, ACancellationPassedAsExceptionCancels) {
    MainLoop loop;
    TaskCompletionSource<> tcs;
    Task<> t = tcs.Task();
    EXPECT_TRUE(tcs.TrySetException(std::make_exception_ptr(OperationCanceledException())));
    EXPECT_TRUE(t.IsCanceled());
}

TEST(CompletionSourceLifetime, ASourceOutlivingItsStoppedAwaitersResumesNothing) {
    MainLoop loop;
    TaskCompletionSource<int> tcs;
    int resumed = 0;
    auto awaiter = [&]() -> Task<> {
        (void)co_await tcs.Task();
        ++resumed;
    };
    {
        Task<> a = awaiter();
        Task<> b = awaiter();
    }
    Task<> kept = awaiter();
    EXPECT_TRUE(tcs.TrySetResult(1));
    EXPECT_EQ(resumed, 1);
}

TEST(CompletionSourceLifetime, AwaitersOutliveTheSourceObjectThroughACopyInACallback) {
    MainLoop loop;
    std::function<void(int)> callback;
    Task<int> task;
    {
        TaskCompletionSource<int> tcs;
        task = tcs.Task();
        callback = [tcs](int v) mutable { tcs.TrySetResult(v); };
    }
    int got = 0;
    auto awaiter = [&]() -> Task<> { got = co_await task; };
    Task<> a = awaiter();
    callback(9);
    EXPECT_EQ(got, 9);
}

TEST(CompletionSourceLifetime, CompletingAfterTheLoopIsGoneRunsInline) {
    std::optional<TaskCompletionSource<int>> tcs;
    Task<int> task;
    {
        MainLoop loop;
        tcs.emplace();
        task = tcs->Task();
    }
    std::thread([&] { EXPECT_TRUE(tcs->TrySetResult(3)); }).join();
    EXPECT_EQ(task.Result(), 3);
}

}  // namespace
}  // namespace platform::async::testing

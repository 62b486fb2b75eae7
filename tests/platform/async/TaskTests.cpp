#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "AsyncTestSupport.h"

namespace platform::async::testing {
namespace {

using testing::Boom;
using testing::Contexts;
using ::testing::ElementsAre;

Task<int> Immediate(int v) {
    co_return v;
}

Task<int> Throws() {
    throw Boom();
    co_return 0;
}

Task<int> After(Task<> gate, int v) {
    co_await gate;
    co_return v;
}

Task<> Fails(Task<> gate) {
    co_await gate;
    throw Boom();
}

TEST(Task, StartsEagerlyAndRunsToItsFirstSuspension) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    std::vector<std::string> log;
    auto body = [&]() -> Task<> {
        log.push_back("start");
        co_await gate.Task();
        log.push_back("resumed");
    };
    Task<> t = body();
    log.push_back("returned");
    EXPECT_FALSE(t.IsCompleted());
    gate.TrySetResult();
    EXPECT_THAT(log, ElementsAre("start", "returned", "resumed"));
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(Task, AwaitingGivesTheResultOrRethrowsToTheAwaiter) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    int got = 0;
    std::string caught;
    auto awaiter = [&]() -> Task<> {
        got = co_await After(gate.Task(), 7) + co_await Immediate(1);
        try {
            co_await Fails(gate.Task());
        } catch (const Boom& e) {
            caught = e.what();
        }
    };
    Task<> t = awaiter();
    EXPECT_EQ(got, 0);
    gate.TrySetResult();
    EXPECT_EQ(got, 8);
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_TRUE(loop.UnhandledErrors().empty());  // an exception the awaiter caught is not unhandled
}

TEST(Task, QueriesFollowTheOutcome) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    Task<int> running = After(gate.Task(), 3);
    EXPECT_FALSE(running.IsCompleted());
    EXPECT_THROW((void)running.Result(), std::logic_error);
    EXPECT_EQ(running.Exception(), nullptr);

    Task<int> faulted = Throws();
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    EXPECT_THROW((void)faulted.Result(), Boom);
    EXPECT_NE(faulted.Exception(), nullptr);

    Task<int> canceled = Task<int>::FromCanceled();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW((void)canceled.Result(), OperationCanceledException);

    auto cancelling = []() -> Task<> {
        throw OperationCanceledException();
        co_return;
    };
    EXPECT_TRUE(cancelling().IsCanceled());  // an escaping cancellation cancels, not faults

    EXPECT_EQ(Task<int>::FromResult(5).Result(), 5);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(Task<>::FromException(std::make_exception_ptr(Boom())).IsFaulted());
    EXPECT_TRUE(Task<>::FromException(std::make_exception_ptr(OperationCanceledException())).IsCanceled());
    loop.TakeUnhandledErrors();  // the FromException fault above was dropped unobserved

    gate.TrySetResult();
    EXPECT_EQ(running.Result(), 3);
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

TEST(Task, AnEmptyTaskIsInvalidAndCannotBeAwaited) {
    loop::MainLoop loop;
    Task<int> empty;
    EXPECT_FALSE(empty.Valid());
    EXPECT_FALSE(empty.IsCompleted());
    EXPECT_THROW((void)empty.Result(), std::logic_error);
    auto awaitEmpty = [&]() -> Task<> { co_await empty; };
    Task<> t = awaitEmpty();
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::logic_error);
}

TEST(Task, SeveralAwaitersResumeInTheOrderTheyBeganToWait) {
    loop::MainLoop loop;
    TaskCompletionSource<int> source;
    Task<int> shared = source.Task();
    std::vector<int> order;
    auto waiter = [&](int id) -> Task<> {
        int v = co_await shared;
        order.push_back(id * 100 + v);
    };
    Task<> a = waiter(1), b = waiter(2), c = waiter(3);
    source.TrySetResult(5);
    EXPECT_THAT(order, ElementsAre(105, 205, 305));
}

TEST(Task, MoveOnlyResultsAreMovedOutOfATemporary) {
    loop::MainLoop loop;
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(4); };
    int got = 0;
    auto user = [&]() -> Task<> {
        std::unique_ptr<int> p = co_await make();
        got = *p;
    };
    Task<> t = user();
    EXPECT_EQ(got, 4);
    EXPECT_EQ(*make().Result(), 4);
}

// A fire-and-forget task's error must reach the loop's sink, and exactly once; an observed one not.
TEST(TaskForget, AnUnobservedFaultIsReportedOnceAsTask) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    Fails(gate.Task()).Forget();  // faults later
    Throws().Forget();            // faulted already
    EXPECT_THAT(Contexts(loop), ElementsAre("task"));
    gate.TrySetResult();
    EXPECT_THAT(Contexts(loop), ElementsAre("task", "task"));
    EXPECT_EQ(loop.UnhandledErrors()[1].message, "boom");
}

TEST(TaskForget, CancellationAndObservedFaultsAreNotReported) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    auto cancelled = [&]() -> Task<> {
        co_await gate.Task();
        throw OperationCanceledException();
    };
    cancelled().Forget();
    {
        Task<int> seen = Throws();
        EXPECT_NE(seen.Exception(), nullptr);
    }
    gate.TrySetResult();
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

TEST(TaskForget, DroppingAFinishedFaultNobodyLookedAtReportsIt) {
    loop::MainLoop loop;
    {
        Task<int> ignored = Throws();
        EXPECT_TRUE(ignored.IsFaulted());  // looking at the status is not observing the error
    }
    EXPECT_THAT(Contexts(loop), ElementsAre("task"));
}

TEST(TaskForget, AForgottenTaskRunsToItsEnd) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    bool finished = false;
    auto body = [&]() -> Task<> {
        co_await gate.Task();
        finished = true;
    };
    body().Forget();
    gate.TrySetResult();
    EXPECT_TRUE(finished);
}

// Dropping the last handle of a suspended task stops it: it never resumes.
TEST(TaskStop, DroppingTheHandleDestroysTheSuspendedFrameAndItsLocals) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    bool resumed = false;
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    auto body = [&](std::shared_ptr<int> held) -> Task<> {
        co_await gate.Task();
        resumed = true;
        (void)held;
    };
    {
        Task<> t = body(std::move(alive));
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());  // the frame and its parameters are gone
    gate.TrySetResult();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

TEST(TaskStop, StoppingAnOuterTaskStopsTheNestedTaskItAwaits) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    std::vector<std::string> log;
    auto inner = [&]() -> Task<> {
        co_await gate.Task();
        log.push_back("inner");
    };
    auto outer = [&]() -> Task<> {
        co_await inner();
        log.push_back("outer");
    };
    Task<> t = outer();
    t = Task<>();  // assigning over the handle drops it
    gate.TrySetResult();
    EXPECT_TRUE(log.empty());
}

TEST(TaskStop, AnotherAwaiterOfAStoppedTaskSeesItCancelled) {
    loop::MainLoop loop;
    TaskCompletionSource<> gate;
    auto work = [&]() -> Task<int> {
        co_await gate.Task();
        co_return 1;
    };
    auto holder = std::make_unique<Task<int>>(work());
    bool sawCancel = false;
    auto watcher = [&]() -> Task<> {
        try {
            co_await *holder;
        } catch (const OperationCanceledException&) {
            sawCancel = true;
        }
    };
    Task<> w = watcher();
    holder.reset();
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(w.IsCompletedSuccessfully());
}

TEST(TaskStop, ATaskThatDropsItsOwnHandleEndsAtItsNextAwait) {
    loop::MainLoop loop;
    TaskCompletionSource<> first, second;
    std::vector<std::string> log;
    Task<> self;
    auto body = [&]() -> Task<> {
        co_await first.Task();
        self = Task<>();  // drops our own handle while running
        log.push_back("ran on");
        co_await second.Task();
        log.push_back("never");
    };
    self = body();
    first.TrySetResult();
    second.TrySetResult();
    EXPECT_THAT(log, ElementsAre("ran on"));
}

}  // namespace
}  // namespace platform::async::testing

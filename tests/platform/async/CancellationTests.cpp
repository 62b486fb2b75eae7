#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"

namespace platform::async::testing {
namespace {

using ::testing::ElementsAre;

TEST(Cancellation, CallbacksRunOnceInRegistrationOrderUnlessWithdrawn) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    std::vector<int> calls;
    auto a = token.Register([&] { calls.push_back(1); });
    auto b = token.Register([&] { calls.push_back(2); });
    auto c = token.Register([&] { calls.push_back(3); });
    b.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    EXPECT_THAT(calls, ElementsAre(1, 3));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    auto late = token.Register([&] { calls.push_back(4); });  // already cancelled: runs at once
    EXPECT_THAT(calls, ElementsAre(1, 3, 4));
}

TEST(Cancellation, ADefaultTokenIsNeverCancelledAndKeepsNothing) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ran = false;
    auto r = none.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(Cancellation, AThrowingCallbackIsReportedAndTheOthersStillRun) {
    loop::MainLoop loop;
    CancellationTokenSource cts;
    bool second = false;
    auto a = cts.Token().Register([] { throw testing::Boom(); });
    auto b = cts.Token().Register([&] { second = true; });
    cts.Cancel();
    EXPECT_TRUE(second);
    EXPECT_THAT(testing::Contexts(loop), ElementsAre("cancellation callback"));
}

TEST(Cancellation, WithdrawingACallbackThatAnotherThreadIsRunningWaitsForItToReturn) {
    CancellationTokenSource cts;
    std::latch started(1), release(1);
    std::atomic<bool> finished{false};
    auto registration = cts.Token().Register([&] {
        started.count_down();
        release.wait();
        finished = true;
    });
    std::thread canceller([&] { cts.Cancel(); });
    started.wait();
    std::atomic<bool> disposedBeforeFinish{false};
    std::thread disposer([&] {
        registration.Dispose();
        disposedBeforeFinish = !finished.load();
    });
    release.count_down();
    disposer.join();
    canceller.join();
    EXPECT_FALSE(disposedBeforeFinish.load());
}

}  // namespace
}  // namespace platform::async::testing

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>

#include "AsyncTestSupport.h"
#include "ThreadIdentity.h"

namespace platform::async {
namespace {

using loop::MainLoop;
using loop::Phase;
using testing::Here;
using testing::Mark;

TEST(RunOnWorker, RunsOffTheLoopAndCompletesOnTheLoopThreadInTheNextContinuations) {
    MainLoop loop;
    const auto loopThread = std::this_thread::get_id();
    std::thread::id ranOn, resumedOn;
    Mark where{};
    int got = 0;
    auto body = [&]() -> Task<> {
        got = co_await RunOnWorker([&] {
            ranOn = std::this_thread::get_id();
            return 42;
        });
        resumedOn = std::this_thread::get_id();
        where = Here(loop);
    };
    Task<> t = body();
    WaitForWorkersIdle();
    EXPECT_EQ(got, 0);  // the result waits for the loop
    loop.Step(0.1f);
    EXPECT_EQ(got, 42);
    EXPECT_NE(ranOn, loopThread);
    EXPECT_EQ(resumedOn, loopThread);
    EXPECT_EQ(where, (Mark{1, Phase::Continuations}));
}

TEST(RunOnWorker, AnExceptionOfTheFunctionReachesTheAwaiter) {
    MainLoop loop;
    Task<int> t = RunOnWorker([]() -> int { throw testing::Boom(); });
    WaitForWorkersIdle();
    loop.Step(0.1f);
    EXPECT_THROW((void)t.Result(), testing::Boom);
    Task<> v = RunOnWorker([] {});
    WaitForWorkersIdle();
    loop.Step(0.1f);
    EXPECT_TRUE(v.IsCompletedSuccessfully());
}

TEST(ThreadSwitch, ABodyGoesToAWorkerAndComesBackToTheLoopThread) {
    MainLoop loop;
    const auto loopThread = std::this_thread::get_id();
    std::thread::id onWorker, back;
    auto body = [&]() -> Task<> {
        co_await SwitchToMainThread();  // already there: no-op
        EXPECT_EQ(testing::CurrentThreadId(), loopThread);
        co_await SwitchToWorker();
        onWorker = testing::CurrentThreadId();
        co_await SwitchToWorker();  // already there: no-op
        co_await SwitchToMainThread();
        back = testing::CurrentThreadId();
        co_await NextFrame();  // loop state is usable again
    };
    Task<> t = body();
    WaitForWorkersIdle();
    loop.Step(0.1f);
    EXPECT_NE(onWorker, loopThread);
    EXPECT_EQ(back, loopThread);
    EXPECT_FALSE(t.IsCompleted());
    loop.Step(0.1f);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(ThreadSwitch, ATaskDroppedWhileOnAWorkerIsStoppedWhenItGetsBack) {
    MainLoop loop;
    std::latch release(1);
    bool ranOn = false;
    auto hold = std::make_shared<int>(0);
    std::weak_ptr<int> watch = hold;
    std::thread::id destroyedOn;
    struct RecordsThread {
        std::thread::id& out;
        ~RecordsThread() { out = std::this_thread::get_id(); }
    };
    auto body = [&](std::shared_ptr<int> held) -> Task<> {
        RecordsThread local{destroyedOn};
        co_await SwitchToWorker();
        release.wait();
        co_await SwitchToMainThread();
        ranOn = true;
        (void)held;
    };
    Task<> t = body(std::move(hold));
    t = Task<>();  // dropped while the body is away on the worker
    release.count_down();
    WaitForWorkersIdle();
    EXPECT_FALSE(watch.expired());  // not torn down on the worker
    loop.Step(0.1f);
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

TEST(MainThreadDispatcher, PostsFromAnyThreadAndRefusesOnceTheLoopIsGone) {
    MainThreadDispatcher dispatcher;
    EXPECT_FALSE(dispatcher.Post([] {}));
    {
        MainLoop loop;
        dispatcher = MainThreadDispatcher::ForCurrent();
        EXPECT_TRUE(dispatcher.IsLoopThread());
        std::thread::id ranOn;
        std::thread([&] {
            EXPECT_FALSE(dispatcher.IsLoopThread());
            EXPECT_TRUE(dispatcher.Post([&] { ranOn = std::this_thread::get_id(); }));
        }).join();
        loop.Step(0.1f);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    EXPECT_FALSE(dispatcher.IsLoopAlive());
    bool ran = false;
    std::thread([&] { EXPECT_FALSE(dispatcher.Post([&] { ran = true; })); }).join();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform::async

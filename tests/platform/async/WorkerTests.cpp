/*
 * Exercises moving coroutine bodies between the thread that steps a MainLoop and worker code, in
 * thread-pool mode and in frame mode. Most tests start a task, call WaitForWorkersIdle so that the
 * pool's share is finished, and then Step the loop, because a result or a switch back is delivered
 * by a frame and not by the worker. Reversing those two calls would let the outcome depend on
 * thread timing. Side and MultiHop serve the parameterised mode test, and the last tests cover the
 * frame queue, the loop's end and the dispatcher that posts from other threads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"
#include "ThreadIdentity.h"

namespace platform::async::testing {
namespace {

using loop::MainLoop;
using loop::Phase;
using ::testing::ElementsAre;
using testing::Here;
using testing::Mark;

TEST(RunOnWorker, RunsOffTheLoopAndCompletesOnTheLoopThreadInTheNextContinuations) {
    MainLoop loop;
    const auto loopThread = std::this_thread::get_id();
    std::thread::id ranOn, resumedOn;
    Mark where{};
    int got = 0;
    // The coroutine reaches its captures through the closure object, so the lambda is kept in a
    // named variable that outlives the task; a temporary closure would be gone by the time the
    // body resumes.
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
    // The first Step is frame 1, so the mark shows the body resuming within that very frame.
    EXPECT_EQ(where, (Mark{1, Phase::Continuations}));
}

TEST(RunOnWorker, AnExceptionOfTheFunctionReachesTheAwaiter) {
    MainLoop loop;
    // The exception is thrown on the worker, kept in the task, and thrown again by Result on the
    // test's thread.
    Task<int> t = RunOnWorker([]() -> int { throw testing::Boom(); });
    WaitForWorkersIdle();
    loop.Step(0.1f);
    EXPECT_THROW((void)t.Result(), testing::Boom);
    // A function returning nothing gives a Task<>, which needs a frame to complete just as one
    // with a value does.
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
    // The first Step brings the body back from the worker and runs it up to NextFrame, where it
    // suspends again; the second Step finishes it.
    EXPECT_FALSE(t.IsCompleted());
    loop.Step(0.1f);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(ThreadSwitch, ATaskDroppedWhileOnAWorkerIsStoppedWhenItGetsBack) {
    MainLoop loop;
    // Keeps the worker inside the body until the task has been dropped. Without it the body could
    // reach SwitchToMainThread before the drop and the test would depend on timing.
    std::latch release(1);
    bool ranOn = false;
    auto hold = std::make_shared<int>(0);
    // The sole strong reference moves into the coroutine's parameter, so this expires exactly when
    // the coroutine's frame is destroyed.
    std::weak_ptr<int> watch = hold;
    std::thread::id destroyedOn;
    // As a local of the body it is destroyed with the coroutine's frame, and so records which
    // thread tore that frame down.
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
    // Has to precede WaitForWorkersIdle, which would otherwise wait for a worker that is itself
    // blocked on the latch.
    release.count_down();
    WaitForWorkersIdle();
    EXPECT_FALSE(watch.expired());  // not torn down on the worker
    loop.Step(0.1f);
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

// ---------------------------------------------------------------------------------------------
// Worker modes: the same multi-hop body gives the same results on the pool and at the frame's
// worker point; only the frame mode fixes where in the frames it ends.

// Which side of the loop this runs on, asked out of line (the body changes threads).
const char* Side(const MainLoop& loop) {
    // In frame mode worker code runs on the loop's own thread, so comparing thread ids could not
    // tell the two sides apart.
    return MainLoop::TryCurrent() == &loop && !detail::OnWorkerThread() ? "loop" : "worker";
}

// Gives 44 when each hop lands where it should: 20 * 2 + 1 = 41, then + 3. A RunOnWorker function
// on the wrong side returns -1000 and turns the result into -1996. The steps vector needs no lock,
// since the body is one sequential chain and touches it from one thread at a time.
Task<int> MultiHop(MainLoop& loop, std::vector<std::string>& steps) {
    steps.emplace_back(Side(loop));
    const int a = co_await RunOnWorker([&loop] { return std::string(Side(loop)) == "worker" ? 20 : -1000; });
    steps.emplace_back(Side(loop));
    co_await SwitchToWorker();
    steps.emplace_back(Side(loop));
    int b = a * 2 + 1;
    co_await SwitchToMainThread();
    steps.emplace_back(Side(loop));
    co_await SwitchToWorker();
    steps.emplace_back(Side(loop));
    b += 3;
    co_await SwitchToMainThread();
    steps.emplace_back(Side(loop));
    co_return b;
}

class WorkerModes : public ::testing::TestWithParam<WorkerMode> {};

TEST_P(WorkerModes, AMultiHopBodyGivesTheSameResultsAndFrameModeEndsInAFixedFrame) {
    MainLoop loop;
    EXPECT_EQ(GetWorkerMode(loop), WorkerMode::ThreadPool) << "the pool by default";
    SetWorkerMode(loop, GetParam());
    EXPECT_EQ(GetWorkerMode(loop), GetParam());
    std::vector<std::string> steps;
    std::optional<Mark> ended;
    auto run = [&]() -> Task<int> {
        const int value = co_await MultiHop(loop, steps);
        ended = Here(loop);
        co_return value;
    };
    Task<int> t = run();
    EXPECT_TRUE(loop.RunUntil(
        [&] {
            // Pool work is finished before completion is checked, so a hop still under way is not
            // mistaken for one that needs more frames.
            WaitForWorkersIdle();
            return t.IsCompleted();
        },
        5.0, 0.1f));
    EXPECT_EQ(t.Result(), 44);
    EXPECT_THAT(steps, ElementsAre("loop", "loop", "worker", "loop", "worker", "loop"));
    if (GetParam() == WorkerMode::Frame) {
        // Three hops, started between frames: back for good in the third frame's Continuations.
        EXPECT_EQ(ended, (Mark{3, Phase::Continuations}));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkerModes, ::testing::Values(WorkerMode::ThreadPool, WorkerMode::Frame),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these
                             // suffixes, and they must differ from each other.
                             return std::string(info.param == WorkerMode::Frame ? "Frame" : "ThreadPool");
                         });

TEST(FrameWorkers, RunOnTheLoopThreadAfterEveryUpdateHandlerInQueueOrderAndNotBefore) {
    MainLoop loop;
    SetWorkerMode(loop, WorkerMode::Frame);
    const auto loopThread = testing::CurrentThreadId();
    std::vector<std::string> log;
    std::vector<Task<>> jobs;
    std::thread::id ranOn;
    loop.Add(Phase::Update, [&] {
        log.emplace_back("update");
        // The handler runs in later frames too, and the second Step below must not queue the jobs
        // again.
        if (loop.FrameCount() != 1) return;
        jobs.push_back(RunOnWorker([&] { log.emplace_back("job a"); }));
        jobs.push_back(RunOnWorker([&] {
            log.emplace_back("job b");
            ranOn = testing::CurrentThreadId();
        }));
    });
    loop.Add(
        Phase::Update, [&] { log.emplace_back("late update"); }, loop::HandlerOrder::ContainerTicks);
    loop.Add(Phase::Continuations, [&] {
        // The size is tested first, so the indexing never runs past an empty vector. "both done"
        // in frame 1 proves that the jobs ran between Update and Continuations of the same frame.
        log.emplace_back(jobs.size() == 2 && jobs[0].IsCompleted() && jobs[1].IsCompleted() ? "both done"
                                                                                            : "pending");
    });
    Task<int> queuedBetweenFrames = RunOnWorker([] { return 5; });
    WaitForWorkersIdle();  // the pool's: frame work waits for its frame
    EXPECT_FALSE(queuedBetweenFrames.IsCompleted());
    loop.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("update", "late update", "job a", "job b", "both done"));
    EXPECT_EQ(ranOn, loopThread);
    EXPECT_EQ(queuedBetweenFrames.Result(), 5);

    // Back to the pool: work queued in frame mode and not yet run moves there.
    Task<int> handedOver = RunOnWorker([] { return 7; });
    SetWorkerMode(loop, WorkerMode::ThreadPool);
    WaitForWorkersIdle();
    loop.Step(0.1f);
    EXPECT_EQ(handedOver.Result(), 7);
}

TEST(FrameWorkers, WorkStillQueuedWhenTheLoopGoesRunsThen) {
    bool ran = false;
    // Both variables live outside the block, because the queued function writes to ran while the
    // loop is being destroyed.
    Task<> job;
    {
        MainLoop loop;
        SetWorkerMode(loop, WorkerMode::Frame);
        job = RunOnWorker([&] { ran = true; });
        EXPECT_FALSE(ran);
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(job.IsCompletedSuccessfully());
}

TEST(MainThreadDispatcher, PostsFromAnyThreadAndRefusesOnceTheLoopIsGone) {
    MainThreadDispatcher dispatcher;
    EXPECT_FALSE(dispatcher.Post([] {}));
    {
        MainLoop loop;
        dispatcher = MainThreadDispatcher::ForCurrent();
        EXPECT_TRUE(dispatcher.IsLoopThread());
        std::thread::id ranOn;
        // Post returns before the callback has run; joining at once leaves the callback waiting
        // for the Step below, which runs it on the loop's thread.
        std::thread([&] {
            EXPECT_FALSE(dispatcher.IsLoopThread());
            EXPECT_TRUE(dispatcher.Post([&] { ranOn = std::this_thread::get_id(); }));
        }).join();
        loop.Step(0.1f);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    EXPECT_FALSE(dispatcher.IsLoopAlive());
    bool ran = false;
    // The dispatcher outlives its loop and can still be asked: the post is refused and its
    // callback is not run.
    std::thread([&] { EXPECT_FALSE(dispatcher.Post([&] { ran = true; })); }).join();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform::async::testing

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/async/Async.h"
#include "platform/loop/MainLoop.h"

namespace {

using platform::async::Delay;
using platform::async::DelayGame;
using platform::async::NextFrame;
using platform::async::Task;
using platform::async::TaskCompletionSource;
using platform::async::WaitUntil;
using platform::loop::MainLoop;

Task<> Sleeper(MainLoop& loop, int kind, int i) {
    // Deadlines far away and spread out: pending all run long, never due.
    const int ms = 3'600'000 + i;
    switch (kind % 3) {
        case 0:
            co_await Delay(ms, loop);
            break;
        case 1:
            co_await DelayGame(ms, loop);
            break;
        default:
            co_await platform::async::WaitFrames(1'000'000 + i, loop);
            break;
    }
}

// One frame of the loop while 10,000 timed and frame waits are pending (none due).
void BM_FrameWithPendingTimedWaits(benchmark::State& state) {
    MainLoop loop;
    std::vector<Task<>> tasks;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        tasks.push_back(Sleeper(loop, i, i));
    for (auto _ : state)
        loop.Step(1.0f / 60.0f);
    state.counters["pending"] = n;
}
BENCHMARK(BM_FrameWithPendingTimedWaits)->Arg(0)->Arg(10'000);

// One frame while 10,000 predicate waits are pending: each predicate is called once a frame.
void BM_FrameWithPendingPredicates(benchmark::State& state) {
    MainLoop loop;
    bool never = false;
    std::vector<Task<>> tasks;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        tasks.push_back(WaitUntil([&never] { return never; }, loop));
    for (auto _ : state)
        loop.Step(1.0f / 60.0f);
    state.counters["pending"] = n;
}
BENCHMARK(BM_FrameWithPendingPredicates)->Arg(10'000);

Task<> EveryFrame(MainLoop& loop, long& ticks) {
    for (;;) {
        co_await NextFrame(loop);
        ++ticks;
    }
}

// One frame that resumes 10,000 routines, each of which waits for the next frame again.
void BM_FrameResumingRoutines(benchmark::State& state) {
    MainLoop loop;
    long ticks = 0;
    std::vector<Task<>> tasks;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        tasks.push_back(EveryFrame(loop, ticks));
    for (auto _ : state)
        loop.Step(1.0f / 60.0f);
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_FrameResumingRoutines)->Arg(10'000);

Task<int> Leaf(int v) {
    co_return v + 1;
}

// Creating a coroutine task that completes at once, and taking its result.
void BM_TaskCreateAndComplete(benchmark::State& state) {
    MainLoop loop;
    int v = 0;
    for (auto _ : state) {
        Task<int> t = Leaf(v);
        v = t.Result();
    }
    benchmark::DoNotOptimize(v);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TaskCreateAndComplete);

Task<int> AwaitSource(TaskCompletionSource<int>& tcs) {
    co_return co_await tcs.Task() + 1;
}

// A completion source, a task suspended on it, the completion and the inline resumption.
void BM_CompletionSourceSuspendAndResume(benchmark::State& state) {
    MainLoop loop;
    int v = 0;
    for (auto _ : state) {
        TaskCompletionSource<int> tcs;
        Task<int> t = AwaitSource(tcs);
        tcs.TrySetResult(v);
        v = t.Result();
    }
    benchmark::DoNotOptimize(v);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompletionSourceSuspendAndResume);

// Starting a timed wait and withdrawing it (a routine stopped in its wait).
void BM_DelayStartAndWithdraw(benchmark::State& state) {
    MainLoop loop;
    long i = 0;
    for (auto _ : state) {
        Task<> t = Delay(1000 + static_cast<int>(i++ % 1000), loop);
        benchmark::DoNotOptimize(t);
        if (i % 4096 == 0) {
            state.PauseTiming();
            loop.Step(0.0f);  // lets the walk compact the withdrawn waits
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DelayStartAndWithdraw);

}  // namespace

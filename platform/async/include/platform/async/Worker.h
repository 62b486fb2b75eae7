#pragma once

// Work off the loop thread: a small fixed pool of worker threads (between 1 and 4, by the machine's
// cores), started on first use and joined at process exit.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"
#include "platform/async/detail/LoopAnchor.h"

namespace platform::loop {
class MainLoop;
}

namespace platform::async {

// The worker mode of one loop (SetWorkerMode, on the loop's thread; a new loop starts in ThreadPool):
//   ThreadPool  the default: work runs on the pool as soon as a thread is free, so where it ends
//               relative to the frames depends on the machine.
//   Frame       for tests and headless runs that must be exact: work queued while the loop is
//               current on the calling thread (RunOnWorker, SwitchToWorker) runs on the loop's
//               thread at the end of the Update phase (after every Update handler), one job after
//               the other in the order queued, as if on a worker: the loop is not current there
//               and OnLoopThread() answers false, so results and switches back are posted as from
//               a pool thread and arrive in the same frame's Continuations. Work queued later in
//               a frame (from Continuations on) runs in the next frame's. So a body that hops to a
//               worker and back n times, started before Continuations, is back on the loop thread
//               for good in the Continuations of frame N + n - 1. A job that throws past its own
//               handling is written to stderr, as on the pool. Work still queued when the loop goes
//               runs then, with the loop gone, as pool work finishing late would.
// Switching a loop back to ThreadPool hands its queued frame work to the pool.
enum class WorkerMode : std::uint8_t { ThreadPool, Frame };

void SetWorkerMode(loop::MainLoop& loop, WorkerMode mode);
WorkerMode GetWorkerMode(loop::MainLoop& loop);

namespace detail {

void EnqueueWorkerJob(std::function<void()> job);
bool OnWorkerThread() noexcept;

template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

// Completes state (its value already stored, or with error) on its loop's thread; see RunOnWorker.
void CompleteOnLoop(const std::shared_ptr<StateBase>& state, std::exception_ptr error);

struct SwitchToWorkerAwaiter {
    static constexpr bool KeepsTaskRunning = true;
    bool await_ready() const noexcept { return OnWorkerThread(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

struct SwitchToMainThreadAwaiter {
    static constexpr bool KeepsTaskRunning = true;
    StateBase* state = nullptr;

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        static_assert(
            requires { h.promise().State(); }, "SwitchToMainThread is awaited inside a Task");
        state = h.promise().State();
        return Suspend(h);
    }
    void await_resume() const noexcept {}

private:
    bool Suspend(std::coroutine_handle<> h);
};

}  // namespace detail

// Queues fn and returns a Task<R> that completes on the loop thread (posted to the
// next Continuations phase) with fn's result or exception. fn must not touch loop state; it is a
// plain function, not a coroutine. Dropping the task does not stop fn; its result is then dropped
// (a fault is still reported). Call it on the loop thread.
template <class Fn>
auto RunOnWorker(Fn fn) -> Task<std::invoke_result_t<Fn&>> {
    using R = std::invoke_result_t<Fn&>;
    static_assert(!detail::IsTask<std::remove_cvref_t<R>>::value,
                  "RunOnWorker runs a plain function; await tasks on the loop thread");
    auto state = std::make_shared<detail::TaskState<R>>();
    Task<R> task(state);
    detail::EnqueueWorkerJob([state, work = std::make_shared<Fn>(std::move(fn))] {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<R>) {
                (*work)();
            } else {
                state->value.emplace((*work)());
            }
        } catch (...) {
            error = std::current_exception();
        }
        detail::CompleteOnLoop(state, std::move(error));
    });
    return task;
}

// Inside a Task body, `co_await SwitchToWorker()` continues the body on a worker, and
// `co_await SwitchToMainThread()` brings it back to the loop thread the task belongs to (resuming
// in the next Continuations phase). Between the two, await nothing else and touch no loop state.
// Each is a no-op when already on the thread it asks for. A task whose last handle goes while it
// is on a worker is stopped when it gets back to the loop thread. If the loop is gone by then, the
// body stays on the worker. A body that changes threads reads thread identity and thread-local
// state only through functions defined out of line: within one coroutine the compiler may compute
// an inline read of them once and reuse it after the switch.
inline detail::SwitchToWorkerAwaiter SwitchToWorker() {
    return {};
}
inline detail::SwitchToMainThreadAwaiter SwitchToMainThread() {
    return {};
}

// Blocks until every job queued so far to the pool has finished (tests use it
// instead of sleeping; what those jobs posted to the loop still needs a frame to be delivered).
void WaitForWorkersIdle();
int WorkerCount();

}  // namespace platform::async

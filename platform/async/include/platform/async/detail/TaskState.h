#pragma once

// Shared state behind Task handles, completion sources and waits. Internal: use Task.h.

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace platform::async::detail {

class LoopAnchor;

enum class TaskStatus : std::uint8_t { Running, Succeeded, Faulted, Canceled };

// Everything here runs on the loop's thread (see LoopAnchor), except TryClaim, the atomics of the
// frame control and the completion entry points that say "from any thread".
class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    StateBase();  // bound to the loop current on this thread, if any
    explicit StateBase(std::shared_ptr<LoopAnchor> anchor);
    virtual ~StateBase();
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Running; }
    const std::exception_ptr& Error() const { return _error; }
    const std::shared_ptr<LoopAnchor>& Anchor() const { return _anchor; }
    // Whether the caller runs on the thread of the loop this state belongs to (true without a loop).
    bool OnLoopThread() const;

    // ---- awaiters: a suspended coroutine, keyed by its awaiter object so that the awaiter can
    // withdraw when its frame is destroyed before the state completes; `owner` is the state of the
    // awaiting Task (null for other coroutines), through which a stop travels up an await chain.
    void AddWaiter(std::coroutine_handle<> handle, const void* key, StateBase* owner = nullptr);
    void RemoveWaiter(const void* key) noexcept;

    // Rethrows the error of a faulted or cancelled state and marks it seen.
    void ThrowIfNotSucceeded();
    void MarkObserved() { _observed = true; }

    // ---- completion (loop thread). Resumes the awaiters in the order they came, then reports a
    // fault that nobody can observe any more. A second call is ignored.
    void Finish(TaskStatus status, std::exception_ptr error);
    void FinishCanceled();
    // Cancels and stops every Task awaiting this state instead of resuming it, and so on up each
    // await chain: their frames are destroyed without running more of their code (other coroutines
    // are resumed with the cancellation). Used when the loop goes.
    void StopCanceled() noexcept;
    // Faulted, or cancelled when the error is an OperationCanceledException.
    void FinishError(std::exception_ptr error);
    // The completion source's claim: the first caller wins, from any thread.
    bool TryClaim() noexcept;

    // ---- Task handles
    void AddHandle() noexcept { ++_handles; }
    std::uint32_t Handles() const { return _handles; }
    // The last handle gone: with forget, the work runs on detached; otherwise a running coroutine
    // is stopped and a wait withdrawn. A fault nobody saw is reported either way.
    void ReleaseHandle(bool forget) noexcept;

    // ---- coroutine frame control (coroutine-backed states)
    void AttachFrame(std::coroutine_handle<> frame) noexcept { _frame = frame; }
    bool StopRequested() const noexcept { return _stopRequested.load(std::memory_order_acquire); }
    void SetRunning(bool running) noexcept { _running.store(running, std::memory_order_release); }
    // The frame is suspending while a stop was requested: destroy it instead, cancel the state.
    static void StopAtSuspension(StateBase* state, std::coroutine_handle<> frame) noexcept;
    // The body finished (from any thread): destroy the frame, then complete on the loop thread.
    static void CompleteCoroutine(std::shared_ptr<StateBase> state, std::coroutine_handle<> frame,
                                  std::exception_ptr error) noexcept;
    // A posted resumption arrived on the loop thread: resume, or destroy the frame if stopped.
    static void ResumeOrStop(StateBase* state, std::coroutine_handle<> frame) noexcept;

protected:
    // The last handle went while the state was still running and not forgotten.
    virtual void OnAbandoned() noexcept;
    void StopFrame() noexcept;

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        const void* key = nullptr;
        StateBase* owner = nullptr;
    };
    void Complete(TaskStatus status, std::exception_ptr error, bool stopWaiters) noexcept;
    // This state's coroutine is suspended on a state that is being stopped.
    void StopFromBelow() noexcept;
    void ReportUnobserved() noexcept;

    std::shared_ptr<LoopAnchor> _anchor;
    std::exception_ptr _error;
    Waiter _first;
    std::vector<Waiter> _more;
    std::coroutine_handle<> _frame;
    std::uint32_t _handles = 0;
    TaskStatus _status = TaskStatus::Running;
    bool _observed = false;
    bool _detached = false;  // every handle gone or forgotten: nobody can look at a fault
    bool _resuming = false;
    std::atomic<bool> _claimed{false};
    std::atomic<bool> _running{true};
    std::atomic<bool> _stopRequested{false};
};

template <class T>
class TaskState : public StateBase {
public:
    using StateBase::StateBase;
    std::optional<T> value;
};

template <>
class TaskState<void> : public StateBase {
public:
    using StateBase::StateBase;
};

}  // namespace platform::async::detail

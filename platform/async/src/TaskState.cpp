/*
 * Holds the life cycle shared by tasks: who waits on them, how they end, and what happens when
 * their handles go. Every ending passes through Complete, which stores the outcome once and then
 * wakes the waiters. A coroutine frame is destroyed before its state completes, so awaiters run
 * after the body's locals are gone. Stopping a frame that is currently running only sets a flag,
 * which is acted on when it next suspends or finishes.
 */
#include "platform/async/detail/TaskState.h"

#include <algorithm>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/detail/LoopAnchor.h"
#include "platform/core/Assert.h"

namespace platform::async::detail {

namespace {

// The type held by an exception_ptr can only be examined by rethrowing it, so this throws and
// catches locally.
bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void FinishCoroutineState(const std::shared_ptr<StateBase>& state, const std::exception_ptr& error) {
    // A stop request outranks the result: a body that ran to its end, or threw, after being asked
    // to stop still ends as cancelled.
    if (state->StopRequested()) {
        state->FinishCanceled();
    } else if (error) {
        state->FinishError(error);
    } else {
        state->Finish(TaskStatus::Succeeded, nullptr);
    }
}

}  // namespace

StateBase::StateBase() : _anchor(LoopAnchor::Current()) {}

StateBase::StateBase(std::shared_ptr<LoopAnchor> anchor) : _anchor(std::move(anchor)) {}

StateBase::~StateBase() = default;

bool StateBase::OnLoopThread() const {
    // A state without an anchor counts as being on its loop thread, so a false result implies that
    // _anchor is set; CompleteCoroutine relies on this.
    return !_anchor || _anchor->OnLoopThread();
}

void StateBase::AddWaiter(std::coroutine_handle<> handle, const void* key, StateBase* owner) {
    // A waiter added after completion would never be resumed: awaiters check IsDone first.
    CORVEL_ASSERT(!IsDone(), "an awaiter was added to a task that has already ended");
    // The first waiter is stored inline, so a task with one awaiter needs no vector. The slot is
    // refilled only while _more is empty, which preserves order: if A leaves while B is in _more,
    // C goes behind B.
    if (!_first.handle && _more.empty()) {
        _first = Waiter{handle, key, owner};
        return;
    }
    if (!_resuming) std::erase_if(_more, [](const Waiter& w) { return !w.handle; });
    _more.push_back(Waiter{handle, key, owner});
}

void StateBase::RemoveWaiter(const void* key) noexcept {
    if (_first.key == key && _first.handle) {
        _first = Waiter{};
        return;
    }
    for (auto& w : _more) {
        if (w.key == key && w.handle) {
            // Blanked instead of erased, because Complete may be walking _more by index; it skips
            // slots without a handle.
            w = Waiter{};
            return;
        }
    }
}

void StateBase::ThrowIfNotSucceeded() {
    // Marking the outcome as observed keeps a fault delivered here from being reported as
    // unhandled as well.
    _observed = true;
    if (_status == TaskStatus::Faulted || _status == TaskStatus::Canceled) std::rethrow_exception(_error);
}

void StateBase::Finish(TaskStatus status, std::exception_ptr error) {
    Complete(status, std::move(error), false);
}

void StateBase::StopCanceled() noexcept {
    Complete(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()), true);
}

// Carries a stop upwards. If A awaits B and B awaits a wait ended by StopCanceled, B's frame is
// destroyed first, then B's own StopCanceled does the same to A, and neither body runs on.
void StateBase::StopFromBelow() noexcept {
    if (IsDone()) return;
    if (_running.load(std::memory_order_acquire) || !_frame) {
        _stopRequested.store(true, std::memory_order_release);
        return;
    }
    auto self = shared_from_this();
    _stopRequested.store(true, std::memory_order_release);
    auto frame = _frame;
    _frame = nullptr;
    frame.destroy();
    StopCanceled();
}

void StateBase::Complete(TaskStatus status, std::exception_ptr error, bool stopWaiters) noexcept {
    // The first outcome wins; later attempts to finish are ignored.
    if (IsDone() || status == TaskStatus::Running) return;
    auto self = shared_from_this();  // a resumed awaiter may drop the last handle
    _status = status;
    _error = std::move(error);
    _resuming = true;
    auto wake = [stopWaiters](const Waiter& w) {
        if (stopWaiters && w.owner != nullptr) {
            w.owner->StopFromBelow();
        } else {
            w.handle.resume();
        }
    };
    if (_first.handle) {
        const Waiter w = _first;
        // The slot is emptied before waking, since the woken code may destroy its awaiter or
        // remove waiters while this call is still on the stack.
        _first = Waiter{};
        wake(w);
    }
    for (std::size_t i = 0; i < _more.size(); ++i) {
        const Waiter w = _more[i];
        if (!w.handle) continue;
        _more[i] = Waiter{};
        wake(w);
    }
    _more.clear();
    _resuming = false;
    // If handles remain, the fault is not reported here: an awaiter may still collect it, or
    // ReleaseHandle reports it when the last handle goes.
    if (_status == TaskStatus::Faulted && !_observed && _detached) {
        _observed = true;
        ReportUnobserved();
    }
}

void StateBase::FinishCanceled() {
    Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
}

void StateBase::FinishError(std::exception_ptr error) {
    if (IsCancellation(error)) {
        Finish(TaskStatus::Canceled, std::move(error));
    } else {
        Finish(TaskStatus::Faulted, std::move(error));
    }
}

// Returns true only to the caller that flips the flag from false to true, even when several
// threads race.
bool StateBase::TryClaim() noexcept {
    bool expected = false;
    return _claimed.compare_exchange_strong(expected, true, std::memory_order_acq_rel);
}

void StateBase::ReleaseHandle(bool forget) noexcept {
    CORVEL_ASSERT(_handles > 0, "a task handle was released more often than one was taken");
    if (_handles > 0) --_handles;
    if (_handles != 0) return;
    _detached = true;
    if (!IsDone()) {
        // With forget set, the work runs on without a handle, and Complete reports a later fault
        // because _detached is set.
        if (!forget) OnAbandoned();
        return;
    }
    if (_status == TaskStatus::Faulted && !_observed) {
        _observed = true;
        ReportUnobserved();
    }
}

void StateBase::OnAbandoned() noexcept {
    StopFrame();
}

void StateBase::StopFrame() noexcept {
    if (IsDone()) return;
    // Only a frame suspended on the loop thread may be destroyed from here; one that is running
    // (on this stack, or on a worker) ends at its next suspension.
    if (_running.load(std::memory_order_acquire)) {
        _stopRequested.store(true, std::memory_order_release);
        return;
    }
    if (!_frame) return;
    auto self = shared_from_this();
    _stopRequested.store(true, std::memory_order_release);
    auto frame = _frame;
    // Cleared before destroy, so that destructors of the frame's locals that lead back here find
    // no frame to destroy twice.
    _frame = nullptr;
    frame.destroy();
    FinishCanceled();
}

void StateBase::StopAtSuspension(StateBase* state, std::coroutine_handle<> frame) noexcept {
    auto self = state->shared_from_this();
    state->_frame = nullptr;
    frame.destroy();
    state->FinishCanceled();
}

void StateBase::CompleteCoroutine(std::shared_ptr<StateBase> state, std::coroutine_handle<> frame,
                                  std::exception_ptr error) noexcept {
    state->_frame = nullptr;
    frame.destroy();
    if (state->OnLoopThread()) {
        FinishCoroutineState(state, error);
    } else {
        // This copy keeps the anchor alive for the whole call, as the state that holds it moves
        // into the closure.
        auto anchor = state->_anchor;
        anchor->RunOnLoop(
            [state = std::move(state), error = std::move(error)] { FinishCoroutineState(state, error); });
    }
}

void StateBase::ResumeOrStop(StateBase* state, std::coroutine_handle<> frame) noexcept {
    // A stop requested while the frame was running takes effect here, in place of the next resume.
    if (state->StopRequested()) {
        StopAtSuspension(state, frame);
    } else {
        frame.resume();
    }
}

void StateBase::ReportUnobserved() noexcept {
    ReportUnhandled(_anchor, _error, "task");
}

}  // namespace platform::async::detail

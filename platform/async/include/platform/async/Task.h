#pragma once

// Task<T> / Task<> : the coroutine return type of every asynchronous operation.

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/detail/TaskState.h"

namespace platform::async {

template <class T = void>
class Task;

namespace detail {

template <class A>
concept HasMemberCoAwait = requires(A&& a) {
    std::forward<A>(a).operator co_await();
};
template <class A>
concept HasFreeCoAwait = requires(A&& a) {
    operator co_await(std::forward<A>(a));
};

template <class A>
decltype(auto) GetAwaiter(A&& a) {
    if constexpr (HasMemberCoAwait<A>) {
        return std::forward<A>(a).operator co_await();
    } else if constexpr (HasFreeCoAwait<A>) {
        return operator co_await(std::forward<A>(a));
    } else {
        return std::forward<A>(a);
    }
}

template <class A>
concept KeepsTaskRunning = requires {
    requires std::remove_cvref_t<A>::KeepsTaskRunning;
};

// Wraps every co_await of a Task body: honours a stop requested while the body was running, and
// keeps the running flag that tells a dropped handle whether the frame may be destroyed now.
template <class Inner>
struct Guarded {
    Inner inner;
    StateBase* state;

    // A stop takes effect on the loop thread only; off it (between thread switches) the body runs on
    // until its way back, where the posted resumption ends it instead.
    bool StopHere() const { return state->StopRequested() && state->OnLoopThread(); }

    bool await_ready() {
        if (StopHere()) return false;
        return inner.await_ready();
    }

    template <class P>
    auto await_suspend(std::coroutine_handle<P> h) {
        using R = decltype(inner.await_suspend(h));
        if constexpr (std::is_void_v<R>) {
            if (StopHere()) {
                StateBase::StopAtSuspension(state, h);  // destroys *this
                return;
            }
            if constexpr (!KeepsTaskRunning<Inner>) state->SetRunning(false);
            inner.await_suspend(h);
        } else if constexpr (std::is_same_v<R, bool>) {
            if (StopHere()) {
                StateBase::StopAtSuspension(state, h);
                return true;
            }
            if constexpr (!KeepsTaskRunning<Inner>) state->SetRunning(false);
            return inner.await_suspend(h);
        } else {
            if (StopHere()) {
                StateBase::StopAtSuspension(state, h);
                return std::coroutine_handle<>(std::noop_coroutine());
            }
            if constexpr (!KeepsTaskRunning<Inner>) state->SetRunning(false);
            return std::coroutine_handle<>(inner.await_suspend(h));
        }
    }

    decltype(auto) await_resume() {
        state->SetRunning(true);
        return inner.await_resume();
    }
};

template <class Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto& promise = h.promise();
        std::shared_ptr<StateBase> state = std::move(promise._state);
        std::exception_ptr error = std::move(promise._error);
        StateBase::CompleteCoroutine(std::move(state), h, std::move(error));
    }
    void await_resume() const noexcept {}
};

template <class T>
class PromiseBase {
public:
    PromiseBase() : _state(std::make_shared<TaskState<T>>()) {}

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }
    StateBase* State() const noexcept { return _state.get(); }

    template <class A>
    auto await_transform(A&& a) {
        using Inner = decltype(GetAwaiter(std::forward<A>(a)));
        return Guarded<Inner>{GetAwaiter(std::forward<A>(a)), _state.get()};
    }

protected:
    template <class>
    friend struct FinalAwaiter;
    std::shared_ptr<TaskState<T>> _state;
    std::exception_ptr _error;
};

template <class T>
class Promise : public PromiseBase<T> {
public:
    Promise() { this->_state->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this)); }
    Task<T> get_return_object();
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    template <class U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& v) { this->_state->value.emplace(std::forward<U>(v)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    Promise() { this->_state->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this)); }
    Task<void> get_return_object();
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

// The state of the Task whose body awaits, or null for another kind of coroutine.
template <class P>
StateBase* AwaitingState(std::coroutine_handle<P> h) noexcept {
    if constexpr (requires { h.promise().State(); }) {
        return h.promise().State();
    } else {
        return nullptr;
    }
}

template <class T>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> state, bool take) : _state(std::move(state)), _take(take) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : _state(std::move(other._state)), _take(other._take), _registered(other._registered) {
        other._registered = false;
    }
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() {
        if (_registered) _state->RemoveWaiter(this);
    }

    bool await_ready() const noexcept { return _state->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _state->AddWaiter(h, this, AwaitingState(h));
        _registered = true;
    }
    T await_resume() {
        _registered = false;
        _state->ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (!_take) return *_state->value;
            }
            return std::move(*_state->value);
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
    bool _take;
    bool _registered = false;
};

// Waits for a task to end without taking its result or observing its error (WhenAll).
template <class T>
class DoneAwaiter {
public:
    explicit DoneAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    DoneAwaiter(DoneAwaiter&& other) noexcept
        : _state(std::move(other._state)), _registered(other._registered) {
        other._registered = false;
    }
    DoneAwaiter& operator=(DoneAwaiter&&) = delete;
    ~DoneAwaiter() {
        if (_registered) _state->RemoveWaiter(this);
    }
    bool await_ready() const noexcept { return _state->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _state->AddWaiter(h, this, AwaitingState(h));
        _registered = true;
    }
    void await_resume() noexcept { _registered = false; }

private:
    std::shared_ptr<TaskState<T>> _state;
    bool _registered = false;
};

struct TaskAccess {
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) noexcept {
        return task._state;
    }
};

}  // namespace detail

// A task starts eagerly: calling a coroutine that returns Task<T> runs its body at once, on
// the caller's stack, up to its first suspension; the caller then gets the handle.
// A Task is a move-only handle. While the coroutine runs, its handle owns it (see ~Task and Forget).
//
// Inside a Task body any awaitable works; one that can be destroyed while suspended (when
// its task is stopped) must withdraw its resumption in its destructor, as every awaitable of this
// module does. An awaiter type that sets `static constexpr bool KeepsTaskRunning = true` (the thread
// switches) keeps the task counted as running while it is away from the loop thread.
//
// Compiler note (g++ 12): the temporary of a conditional operand, `co_await (c ? A() : B())`, is
// destroyed twice by the compiler itself (a use-after-free). Bind it to a local first:
// `Task<> wait = c ? A() : B(); co_await wait;`. The same holds for a lambda temporary that owns
// what it captures (a std::string, a shared_ptr) turned into a std::function argument inside the
// co_await operand, `co_await WaitUntil([s] { ... })`: its captures are freed while the function
// still uses them. Captures of pointers and references are unaffected; otherwise name the lambda
// first: `auto ready = [s] { ... }; co_await WaitUntil(ready);`.
//
// Tasks, their handles and their awaiters belong to the loop's thread. The only ways off it
// are RunOnWorker and SwitchToWorker (Worker.h); a task that co_returns on a worker completes on the
// loop thread (posted). A task created while no loop is current completes on whatever thread ends it.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using ValueType = T;

    Task() noexcept = default;  // empty: Valid() is false; awaiting it throws std::logic_error
    Task(Task&& other) noexcept : _state(std::move(other._state)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _state = std::move(other._state);
        }
        return *this;
    }
    // Destroying (or assigning over) the last handle of an unfinished task STOPS it: the coroutine
    // frame is destroyed at the wait it is suspended in, so its code never runs again (locals are
    // destroyed; nested tasks it was awaiting stop with it; a wait it was in is withdrawn). When the
    // coroutine is running at that moment (it dropped its own handle, directly or by stopping its
    // owner's routines), it runs on to its next co_await and ends there. A stopped task counts as
    // cancelled, and anyone else awaiting it gets OperationCanceledException. This is what makes a
    // task safe to keep in an object that can go away first.
    // Destroying the loop stops the tasks suspended in its waits the same way (see Waits.h).
    // A finished task whose fault nobody observed (co_await, Result() or Exception()) is reported
    // when its last handle goes.
    ~Task() { Release(); }

    bool Valid() const noexcept { return _state != nullptr; }
    bool IsCompleted() const noexcept { return _state && _state->IsDone(); }
    bool IsCompletedSuccessfully() const noexcept { return Is(detail::TaskStatus::Succeeded); }
    bool IsFaulted() const noexcept { return Is(detail::TaskStatus::Faulted); }
    bool IsCanceled() const noexcept { return Is(detail::TaskStatus::Canceled); }

    // The result; rethrows the error of a faulted or cancelled task; std::logic_error while the
    // task still runs (or the handle is empty).
    decltype(auto) Result() const& requires(!std::is_void_v<T>) {
        CheckDone();
        _state->ThrowIfNotSucceeded();
        return static_cast<const T&>(*_state->value);
    }
    T Result() && requires(!std::is_void_v<T>) {
        CheckDone();
        _state->ThrowIfNotSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            if (_state->Handles() > 1) return *_state->value;
        }
        return std::move(*_state->value);
    }
    // Ref-qualified like the value overloads: a set of overloads may not mix qualified and
    // unqualified members.
    void Result() const& requires std::is_void_v<T> {
        CheckDone();
        _state->ThrowIfNotSucceeded();
    }

    // The error the task ended with (its exception, or the OperationCanceledException of a cancelled
    // task); null while running or after success. Counts as observing it.
    std::exception_ptr Exception() const noexcept {
        if (!_state || !_state->IsDone()) return nullptr;
        _state->MarkObserved();
        return _state->Error();
    }

    // Detaches the handle (it becomes empty): the work runs on and frees itself when done; an exception
    // nobody observes goes to the loop's ReportUnhandled with the context "task" (cancellation is not an
    // error and is not reported).
    void Forget() noexcept {
        if (_state) {
            auto state = std::move(_state);
            state->ReleaseHandle(true);
        }
    }

    template <class U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) static Task FromResult(U&& value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value.emplace(std::forward<U>(value));
        state->Finish(detail::TaskStatus::Succeeded, nullptr);
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->Finish(detail::TaskStatus::Succeeded, nullptr);
        return Task(std::move(state));
    }
    // A task already ended by error (an OperationCanceledException gives a cancelled task).
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->FinishError(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->FinishCanceled();
        return Task(std::move(state));
    }

    // `co_await task` gives the result (a copy; a move when the awaited handle is a temporary
    // and the only one; a result that cannot be copied is moved out, so take it once) or rethrows what ended
    // the task: the body's exception for a faulted task, OperationCanceledException for a cancelled one.
    // Several coroutines may await one task; they resume in the order they began to wait, inline, on the
    // loop's thread, when it completes.
    detail::TaskAwaiter<T> operator co_await() const& {
        CheckValid();
        return detail::TaskAwaiter<T>(_state, false);
    }
    detail::TaskAwaiter<T> operator co_await() && {
        CheckValid();
        return detail::TaskAwaiter<T>(_state, _state->Handles() == 1);
    }

    // For this module's building blocks (completion sources, waits).
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : _state(std::move(state)) {
        if (_state) _state->AddHandle();
    }

private:
    friend struct detail::TaskAccess;
    bool Is(detail::TaskStatus status) const noexcept { return _state && _state->Status() == status; }
    void CheckValid() const {
        if (!_state) throw std::logic_error("awaiting an empty Task");
    }
    void CheckDone() const {
        CheckValid();
        if (!_state->IsDone()) throw std::logic_error("Task::Result: the task is still running");
    }
    void Release() noexcept {
        if (_state) {
            auto state = std::move(_state);
            state->ReleaseHandle(false);
        }
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(this->_state);
}
inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(this->_state);
}
}  // namespace detail

}  // namespace platform::async

#pragma once

// TaskCompletionSource<T> / TaskCompletionSource<> : a task completed by hand, the bridge from
// callbacks (SDK stand-ins, the backend client, I/O threads) to awaitable results.

#include <exception>
#include <memory>
#include <utility>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/async/detail/LoopAnchor.h"

namespace platform::async {

// The source belongs to the loop current where it was created. Completed on that loop's
// thread, its awaiters resume inline, inside the TrySet call; completed on any other thread, the
// answer is still immediate but the completion itself (and so every awaiter) is posted to the loop's
// next Continuations phase, so awaiters never run on a foreign thread. Once the loop is gone, the
// completion happens inline on the calling thread. Create sources and call Task() on the loop thread.
//
// A source may outlive its awaiters (their stopped frames withdraw) and its awaiters may
// outlive the source object (copies and handles keep the state); a task whose source is dropped
// without being completed never completes.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    // Copies share one task (capture a copy in a callback). Task() may be called any number of times;
    // every handle sees the same completion.
    platform::async::Task<T> Task() const { return platform::async::Task<T>(_state); }

    // The first TrySet... wins and answers true; every later one answers false and changes nothing,
    // also when two threads race.
    template <class U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) bool TrySetResult(U&& value) {
        if (!_state->TryClaim()) return false;
        if (_state->OnLoopThread()) {
            _state->value.emplace(std::forward<U>(value));
            _state->Finish(detail::TaskStatus::Succeeded, nullptr);
        } else {
            auto holder = std::make_shared<T>(std::forward<U>(value));
            _state->Anchor()->RunOnLoop([state = _state, holder] {
                state->value.emplace(std::move(*holder));
                state->Finish(detail::TaskStatus::Succeeded, nullptr);
            });
        }
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (!_state->TryClaim()) return false;
        Complete([](detail::TaskState<T>& state) { state.Finish(detail::TaskStatus::Succeeded, nullptr); });
        return true;
    }
    // An OperationCanceledException cancels the task instead of faulting it.
    bool TrySetException(std::exception_ptr error) {
        if (!_state->TryClaim()) return false;
        Complete([error](detail::TaskState<T>& state) { state.FinishError(error); });
        return true;
    }
    bool TrySetCanceled() {
        if (!_state->TryClaim()) return false;
        Complete([](detail::TaskState<T>& state) { state.FinishCanceled(); });
        return true;
    }

private:
    template <class Fn>
    void Complete(Fn fn) {
        if (_state->OnLoopThread()) {
            fn(*_state);
        } else {
            _state->Anchor()->RunOnLoop([state = _state, fn] { fn(*state); });
        }
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace platform::async

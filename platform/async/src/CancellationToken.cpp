/*
 * Keeps one shared cancelled flag and a list of callbacks behind tokens, sources and
 * registrations. Registering stores a callback under an id, or runs it on the spot when
 * cancellation has already happened; Cancel sets the flag and then drains the list on the calling
 * thread. One mutex guards the list and the record of which callback is running, but it is
 * released around the callbacks themselves, so they may call back into the same state.
 */
#include "platform/async/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/async/OperationCanceledException.h"
#include "platform/loop/MainLoop.h"

namespace platform::async {

namespace detail {

class CancellationState {
public:
    bool Requested() const noexcept { return _canceled.load(std::memory_order_acquire); }

    // Answers 0 when fn ran at once.
    std::uint64_t Add(std::function<void()>& fn) {
        {
            std::lock_guard lock(_mutex);
            // Tested under the mutex that Cancel holds while setting the flag, so a callback is
            // either in the list before the drain starts or run here; none can be stored too late
            // to be called.
            if (!Requested()) {
                const auto id = _nextId++;
                _callbacks.push_back(Callback{id, std::move(fn)});
                return id;
            }
        }
        Run(fn);
        return 0;
    }

    void Remove(std::uint64_t id) noexcept {
        std::unique_lock lock(_mutex);
        for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
            if (it->id == id) {
                _callbacks.erase(it);
                return;
            }
        }
        // Being run by Cancel on another thread: its owner may free what it uses once we return.
        if (_executing == id && _executingThread != std::this_thread::get_id()) {
            // A callback that disposes its own registration skips this wait through the thread
            // check above; otherwise it would wait for itself to end.
            _done.wait(lock, [&] { return _executing != id; });
        }
    }

    void Cancel() {
        std::unique_lock lock(_mutex);
        // A second Cancel returns here at once, even if the first is still running callbacks.
        if (Requested()) return;
        _canceled.store(true, std::memory_order_release);
        _executingThread = std::this_thread::get_id();
        while (!_callbacks.empty()) {
            Callback callback = std::move(_callbacks.front());
            // Taken out before the lock is dropped: the callback may change the list, and Remove
            // must then find this id through _executing.
            _callbacks.erase(_callbacks.begin());
            _executing = callback.id;
            lock.unlock();
            Run(callback.fn);
            callback.fn = nullptr;  // release what it holds before the waiting owner goes on
            lock.lock();
            _executing = 0;
            _done.notify_all();
        }
    }

private:
    struct Callback {
        std::uint64_t id;
        std::function<void()> fn;
    };

    static void Run(std::function<void()>& fn) noexcept {
        try {
            fn();
        } catch (...) {
            if (auto* loop = loop::MainLoop::TryCurrent()) {
                try {
                    loop->ReportUnhandled(std::current_exception(), "cancellation callback");
                    return;
                } catch (...) {
                }
            }
            std::fprintf(stderr, "[async] a cancellation callback threw\n");
        }
    }

    std::mutex _mutex;
    std::condition_variable _done;
    std::atomic<bool> _canceled{false};
    std::vector<Callback> _callbacks;
    // Ids start at 1 because 0 means "already run" from Add, "nothing running" in _executing and
    // "empty" in a registration.
    std::uint64_t _nextId = 1;
    std::uint64_t _executing = 0;
    std::thread::id _executingThread;
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(other._id) {
    other._id = 0;
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Withdraws the callback held so far, which may block until it has finished on another
        // thread.
        Dispose();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Dispose();
}

void CancellationRegistration::Dispose() noexcept {
    if (_state && _id != 0) _state->Remove(_id);
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return _state && _state->Requested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!_state || !fn) return {};
    const auto id = _state->Add(fn);
    if (id == 0) return {};
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    _state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return _state->Requested();
}

}  // namespace platform::async

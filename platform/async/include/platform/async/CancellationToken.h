#pragma once

// CancellationTokenSource / CancellationToken: a one-way "stop" signal handed to waits and long
// operations. A wait given a token ends with OperationCanceledException as soon as the token is
// cancelled (also when it already is when the wait starts: the wait's task is then cancelled at once).

#include <cstdint>
#include <functional>
#include <memory>

namespace platform::async {

namespace detail {
class CancellationState;
}

// Withdraws its callback when destroyed (or on Dispose()). Move-only.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    // Destroying a registration withdraws its callback; if Cancel() is running that very callback on
    // another thread at the time, the destructor waits for it to return.
    ~CancellationRegistration();
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    void Dispose() noexcept;

private:
    friend class CancellationToken;
    CancellationRegistration(std::shared_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::shared_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A copyable view of a source. Default-constructed: never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept;
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Calls fn when the token is cancelled; at once, on this thread, when it already is (the
    // registration is then empty). A token that can never be cancelled keeps nothing.
    //
    // Cancel(), IsCancellationRequested() and Register() may be used from any thread. Callbacks
    // run on the thread that calls Cancel(), in the order they were registered, each at most once; a
    // callback that throws is reported to the loop current on that thread (context "cancellation
    // callback") or written to stderr, and the others still run. Waits of this module hand their
    // cancellation to their loop's thread, so a wait never resumes on a foreign thread.
    CancellationRegistration Register(std::function<void()> fn) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// The owner of a token. Copies share one signal. Destroying the source does not cancel.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    // Requests cancellation and runs the callbacks; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const noexcept;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace platform::async

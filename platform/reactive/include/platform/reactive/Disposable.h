#pragma once

#include <functional>

#include "platform/reactive/IDisposable.h"

namespace platform::reactive {

class CompositeDisposable;

// The handle every subscription, interval and timer returns: a move-only RAII owner of one
// dispose action.
//
// - Dispose() runs the action once; later calls, and the destructor, do nothing. An error thrown
//   by the action reaches the caller of Dispose(); the action counts as spent either way.
// - Destroying a handle that was not disposed disposes it, so a subscription lives exactly as
//   long as the object that keeps its handle, and a callback can never outlive the object whose
//   members it captured. Keep the handle (a member, or AddTo a CompositeDisposable) for as long
//   as the callback must run; dropping it ends the subscription at once. Functions returning a
//   Disposable are [[nodiscard]] through this class, so a dropped handle fails the build.
// - An error thrown by the action while the destructor runs cannot propagate; it goes to the
//   current loop's unhandled-error sink (context "dispose"), or to stderr when the thread has
//   no loop.
// - Moving transfers the action; assigning over a live handle disposes the old action first.
//
// Threading: a handle is used on the thread of the loop that owns what it disposes.
class [[nodiscard]] Disposable final : public IDisposable {
public:
    Disposable() = default;  // an empty handle: disposing it does nothing
    explicit Disposable(std::function<void()> dispose);
    ~Disposable() override;

    Disposable(Disposable&& other) noexcept;
    // NOLINTNEXTLINE(performance-noexcept-move-constructor): runs the replaced action, which may throw
    Disposable& operator=(Disposable&& other);  // NOLINT(performance-noexcept-move-constructor)
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() override;
    // True once the action has run (or for an empty handle): nothing is left to dispose.
    bool IsDisposed() const { return !_dispose; }

    // Hands the handle to a composite, which disposes it with the others, in the order added.
    void AddTo(CompositeDisposable& composite) &&;

private:
    std::function<void()> _dispose;
};

}  // namespace platform::reactive

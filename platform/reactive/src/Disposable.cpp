#include "platform/reactive/Disposable.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "DisposeErrors.h"
#include "platform/core/ExceptionText.h"
#include "platform/loop/MainLoop.h"
#include "platform/reactive/CompositeDisposable.h"

namespace platform::reactive {

namespace detail {
// A destructor cannot throw, and dropping the error would hide a broken dispose action.
void ReportDisposeError(const std::exception_ptr& error) {
    if (auto* loop = loop::MainLoop::TryCurrent()) {
        loop->ReportUnhandled(error, "dispose");
        return;
    }
    std::fprintf(stderr, "[reactive] error while disposing: %s\n",
                 core::ExceptionText(error, "unknown exception").c_str());
}
}  // namespace detail

Disposable::Disposable(std::function<void()> dispose) : _dispose(std::move(dispose)) {}

Disposable::~Disposable() {
    if (!_dispose) return;
    try {
        Dispose();
    } catch (...) {
        detail::ReportDisposeError(std::current_exception());
    }
}

Disposable::Disposable(Disposable&& other) noexcept : _dispose(std::move(other._dispose)) {
    other._dispose = nullptr;
}

// Not noexcept: the action it replaces runs here and may throw.
Disposable& Disposable::operator=(Disposable&& other) {  // NOLINT(performance-noexcept-move-constructor)
    if (this == &other) return *this;
    // Take the new action first, so the old one runs even if it throws and this handle ends up
    // holding the new action, not a half-moved state.
    auto incoming = std::move(other._dispose);
    other._dispose = nullptr;
    auto old = std::move(_dispose);
    _dispose = std::move(incoming);
    if (old) old();
    return *this;
}

void Disposable::Dispose() {
    if (!_dispose) return;
    // Spent before it runs: the action may dispose this handle again, or destroy the object that
    // holds it, and a throwing action is not retried.
    auto action = std::move(_dispose);
    _dispose = nullptr;
    action();
}

void Disposable::AddTo(CompositeDisposable& composite) && {
    composite.Add(std::move(*this));
}

}  // namespace platform::reactive

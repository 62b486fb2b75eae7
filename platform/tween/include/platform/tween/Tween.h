#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"
#include "platform/loop/MainLoop.h"
#include "platform/tween/Clock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/detail/TweenCore.h"

namespace platform::tween {

class TweenOwner;

// A value that can be tweened: from + (to - from) * t gives a value of the same type. float,
// glm::vec2, glm::vec3 and glm::vec4 (an RGBA colour, components 0..1) qualify.
template <class T>
concept Tweenable = std::copy_constructible<T> && requires(const T& a, const T& b, float t) {
    { a + (b - a) * t } -> std::same_as<T>;
};

// A running tween: a handle to a value animation that writes its value through a setter callback
// once a frame. Handles are cheap to copy and all refer to the same tween; the tween runs whether
// or not anyone keeps a handle.
//
// Timing. Durations and delays are seconds of the tween's clock (Game by default), counted from the
// moment To() is called. Each
// frame, in the loop's Update phase (see TweenRunner for the order), it writes
//     from + (to - from) * Evaluate(ease, elapsed / duration)
// and in the first frame whose clock reaches the end (within loop::TimeEpsilon) it writes the end
// value exactly, then calls the completion callback, then completes the awaitable Completion().
// With a delay, nothing is written until the delay has passed; the delay runs once, before the
// first loop. A duration of 0 writes the end value in its first frame.
//
// Loops. SetLoops(n, type) runs n cycles (InfiniteLoops: until killed). The end value of the last
// cycle is the tween's final value: `to` for Restart, and for Yoyo `to` after an odd number of
// cycles and `from` after an even one. A frame that lands on a cycle boundary shows the start of
// the next cycle.
//
// Configuration (SetEase, SetDelay, SetLoops, SetClock) belongs in the statement that creates the
// tween: it is accepted until the tween writes its first value, and afterwards throws
// std::logic_error. OnComplete and SetOwner may be called while the tween runs.
//
// Ending early. Kill() stops the tween where it is: no further write, no callback, and the
// awaitable completion is cancelled. Kill(true) completes it at once instead: the final value is
// written, the callback runs and the completion succeeds (an endless tween writes `to`). Either is
// a no-op on a tween that has already ended. A tween tied to a TweenOwner is killed, without
// completing, when the owner is destroyed.
//
// Errors. A setter or callback that throws during a frame goes to the loop's unhandled-error sink
// (context "tween"); a setter that throws kills its tween (the completion is cancelled). Errors
// raised inside Kill(true) reach its caller.
//
// Threading: create, configure and kill tweens on the loop thread only.
class Tween {
public:
    Tween() = default;  // an empty handle: queries answer false, Kill does nothing, the rest throw

    bool Valid() const { return _core != nullptr; }
    // Still to write values: waiting for its first frame or delay, or running.
    bool IsActive() const { return _core && _core->Live(); }
    bool IsComplete() const { return _core && _core->state == detail::TweenState::Completed; }
    bool IsKilled() const { return _core && _core->state == detail::TweenState::Killed; }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);                                 // finite, >= 0
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // loops >= 1 or InfiniteLoops
    Tween& SetClock(Clock clock);
    Tween& OnComplete(std::function<void()> callback);  // replaces an earlier one
    // Ties the tween to the owner: it is killed (not completed) when the owner is destroyed or
    // kills its tweens. A tween may have several owners; the first to go kills it.
    Tween& SetOwner(TweenOwner& owner);

    void Kill(bool complete = false);

    // A task that completes when the tween completes (after its completion callback), and is
    // cancelled (awaiting it throws async::OperationCanceledException) when the tween is killed
    // without completing. Asked after the tween has ended, it is already done. An endless tween
    // completes only through Kill(true). Destroying the loop completes nothing: the task then
    // never ends (its awaiters stop with their own handles). Loop thread only.
    async::Task<> Completion();

    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

private:
    detail::TweenCore& Configurable();
    std::shared_ptr<detail::TweenCore> _core;
};

namespace detail {
// Registers a tween of `durationSeconds` writing through `apply` on the loop's runner.
Tween Start(loop::MainLoop& loop, float durationSeconds, std::function<void(float)> apply);
}  // namespace detail

// Tweens a value from `from` to `to` over durationSeconds, on the given loop or the current one,
// writing each frame's value through `setter`. See Tween for the rules.
template <Tweenable T>
Tween To(loop::MainLoop& loop, T from, T to, float durationSeconds,
         std::type_identity_t<std::function<void(const T&)>> setter) {
    if (!setter) throw std::invalid_argument("tween setter must be callable");
    return detail::Start(loop, durationSeconds,
                         [from = std::move(from), to = std::move(to), setter = std::move(setter)](float e) {
                             if (e <= 0.0f) {
                                 setter(from);
                             } else if (e >= 1.0f) {
                                 setter(to);
                             } else {
                                 setter(from + (to - from) * e);
                             }
                         });
}

template <Tweenable T>
Tween To(T from, T to, float durationSeconds, std::type_identity_t<std::function<void(const T&)>> setter) {
    return To<T>(loop::MainLoop::Current(), std::move(from), std::move(to), durationSeconds,
                 std::move(setter));
}

}  // namespace platform::tween

/*
 * Creates tweens and configures, ends and awaits them through handles. Start gives the core to the
 * loop's runner and returns a handle sharing it, so a tween keeps running when its handle is
 * dropped. Ease, delay, loops and clock can change only while the tween is Pending; the callback
 * and owner can be set until it ends.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "CompletionSlot.h"
#include "platform/tween/TweenOwner.h"
#include "platform/tween/TweenRunner.h"

namespace platform::tween {

namespace {
detail::TweenCore& Require(const std::shared_ptr<detail::TweenCore>& core) {
    if (!core) throw std::logic_error("empty tween handle");
    return *core;
}
}  // namespace

detail::TweenCore& Tween::Configurable() {
    auto& core = Require(_core);
    if (core.state != detail::TweenState::Pending)
        throw std::logic_error("a tween is configured before it writes its first value");
    return core;
}

Tween& Tween::SetEase(Ease ease) {
    Configurable().ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument("tween delay must be finite and not negative");
    Configurable().delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    auto& core = Configurable();
    if (loops < 1 && loops != InfiniteLoops)
        throw std::invalid_argument("tween loops must be at least 1, or InfiniteLoops");
    // Advance divides by the duration, and only finite tweens end before that division.
    if (loops == InfiniteLoops && !(core.duration > 0.0))
        throw std::invalid_argument("an endless tween needs a positive duration");
    core.loops = loops;
    core.loopType = type;
    return *this;
}

Tween& Tween::SetClock(Clock clock) {
    Configurable().clock = clock;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    auto& core = Require(_core);
    // On an ended tween the callback is dropped, not called; on a live one it replaces the
    // previous callback.
    if (core.Live()) core.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetOwner(TweenOwner& owner) {
    auto& core = Require(_core);
    // An earlier owner keeps its reference, so after two calls either owner can end the tween.
    if (core.Live()) owner.Adopt(_core);
    return *this;
}

void Tween::Kill(bool complete) {
    // An empty handle is ignored here, while the other methods throw.
    if (!_core) return;
    if (complete) {
        _core->Finish();
    } else {
        _core->Kill();
    }
}

async::Task<> Tween::Completion() {
    auto& core = Require(_core);
    // Ended tweens need a settled task: Finish and Kill return early on them, so a new slot would
    // never complete.
    switch (core.state) {
        case detail::TweenState::Completed:
            return async::Task<>::CompletedTask();
        case detail::TweenState::Killed:
            return async::Task<>::FromCanceled();
        default:
            break;
    }
    if (!core.completion) core.completion = std::make_shared<detail::CompletionSlot>();
    return core.completion->source.Task();
}

namespace detail {

Tween Start(loop::MainLoop& loop, float durationSeconds, std::function<void(float)> apply) {
    if (!std::isfinite(durationSeconds) || durationSeconds < 0.0f)
        throw std::invalid_argument("tween duration must be finite and not negative");
    auto core = std::make_shared<TweenCore>();
    core->apply = std::move(apply);
    core->duration = durationSeconds;
    // Both clocks are stamped because SetClock may still choose either one.
    core->startGame = loop.GameTime();
    core->startReal = loop.RealTime();
    TweenRunner::For(loop).Add(core);
    return Tween(std::move(core));
}

}  // namespace detail

}  // namespace platform::tween

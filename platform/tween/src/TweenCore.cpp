#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "CompletionSlot.h"
#include "platform/loop/MainLoop.h"

namespace platform::tween::detail {

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

void TweenCore::Advance(const loop::MainLoop& loop) {
    const bool game = clock == Clock::Game;
    const double now = game ? loop.GameTime() : loop.RealTime();
    double elapsed = now - (game ? startGame : startReal) - delay;
    if (elapsed + loop::TimeEpsilon < 0.0) return;  // the delay still runs
    if (elapsed < 0.0) elapsed = 0.0;

    if (loops != InfiniteLoops && elapsed + loop::TimeEpsilon >= duration * loops) {
        Finish();
        return;
    }
    state = TweenState::Running;
    // Endless tweens have a positive duration (checked when configured), finite ones end above.
    const double cycle = std::floor((elapsed + loop::TimeEpsilon) / duration);
    const double within = std::clamp((elapsed - cycle * duration) / duration, 0.0, 1.0);
    const bool backward = loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
    const float t = static_cast<float>(backward ? 1.0 - within : within);
    apply(Evaluate(ease, t));
}

void TweenCore::Finish() {
    if (!Live()) return;
    // Ended before the first write or callback runs: either may kill or complete this tween
    // again, or destroy its owner, and all of that must find it finished.
    state = TweenState::Completed;
    const bool endsForward = loopType == LoopType::Restart || loops == InfiniteLoops || loops % 2 == 1;
    try {
        apply(endsForward ? 1.0f : 0.0f);
        if (onComplete) {
            auto callback = std::move(onComplete);
            onComplete = nullptr;
            callback();
        }
    } catch (...) {
        CompleteSlot(completion);
        throw;
    }
    CompleteSlot(completion);
}

void TweenCore::Kill() {
    if (!Live()) return;
    state = TweenState::Killed;
    onComplete = nullptr;
    CancelSlot(completion);
}

}  // namespace platform::tween::detail

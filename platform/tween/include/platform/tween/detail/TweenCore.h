#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Clock.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform::loop {
class MainLoop;
}

namespace platform::tween::detail {

enum class TweenState : std::uint8_t {
    Pending,  // no value written yet (before the first frame, or while the delay runs)
    Running,
    Completed,
    Killed,
};

struct CompletionSlot;  // the awaitable completion, made on first request

// One tween's settings and progress, shared by the runner, the handles and the owners.
struct TweenCore {
    // Writes the value at an eased progress; 0 and 1 (and beyond) write the exact end points.
    std::function<void(float)> apply;
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    double startGame = 0.0;
    double startReal = 0.0;
    TweenState state = TweenState::Pending;
    std::function<void()> onComplete;
    std::shared_ptr<CompletionSlot> completion;

    TweenCore();
    ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    bool Live() const { return state == TweenState::Pending || state == TweenState::Running; }

    // One frame: writes the value for the clock time `now`, or finishes. Errors of the setter or
    // the completion callback reach the caller.
    void Advance(const loop::MainLoop& loop);
    // Writes the final value, calls the completion callback and completes the awaitable.
    void Finish();
    // Ends without a write or a callback; the awaitable is cancelled.
    void Kill();
};

}  // namespace platform::tween::detail

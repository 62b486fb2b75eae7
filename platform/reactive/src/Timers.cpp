/*
 * Turns the loop's Continuations phase into intervals and one-shot timers. The public functions
 * check their arguments and pass them to StartTimed, which records the start time and registers a
 * handler that polls the deadline on each run. The handler's closure and the returned Disposable
 * meet in one shared state, whose done flag ends the stream from either side.
 */
#include "platform/reactive/Timers.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform::reactive {

namespace {

double Now(const loop::MainLoop& loop, Clock clock) {
    return clock == Clock::Game ? loop.GameTime() : loop.RealTime();
}

// Owned by the phase handler alone, so it lives exactly as long as the loop keeps the handler;
// the returned handle watches it weakly and so never touches a loop that is gone.
struct TimedState {
    loop::MainLoop* loop = nullptr;
    Clock clock = Clock::Game;
    double start = 0.0;
    double period = 0.0;  // the due time, for a one-shot timer
    bool repeat = false;
    std::int64_t next = 0;  // index of the next tick
    bool done = false;
    loop::PhaseHandle handle;
    std::function<void(std::int64_t)> onTick;

    // Reached from the handle or from Run itself; done makes the second call a no-op, so the
    // handler is removed once.
    void Stop() {
        if (done) return;
        done = true;
        loop->Remove(handle);
    }

    void Run() {
        const double now = Now(*loop, clock);
        // Tests done again after each callback, so a tick that disposes the stream also cancels
        // the ticks still owed in this frame.
        while (!done) {
            // With start 2.0 and period 0.5, a frame at 3.1 delivers ticks 0 (due 2.5) and 1 (due
            // 3.0), then returns because tick 2 is due at 3.5.
            const double due = repeat ? start + period * static_cast<double>(next + 1) : start + period;
            if (now + loop::TimeEpsilon < due) return;
            // Advanced before the callback, so a throwing tick is not delivered again.
            const auto tick = next++;
            // Stopped before the callback for the same reason: a one-shot that throws must not
            // fire next frame.
            if (!repeat) Stop();
            onTick(tick);
        }
    }
};

Disposable StartTimed(loop::MainLoop& loop, Clock clock, double period, bool repeat,
                      std::function<void(std::int64_t)> onTick) {
    auto state = std::make_shared<TimedState>();
    state->loop = &loop;
    state->clock = clock;
    state->start = Now(loop, clock);
    state->period = period;
    state->repeat = repeat;
    state->onTick = std::move(onTick);
    state->handle = loop.Add(loop::Phase::Continuations, [state] { state->Run(); });
    return Disposable([weak = std::weak_ptr<TimedState>(state)] {
        if (auto s = weak.lock()) s->Stop();
    });
}

}  // namespace

Disposable Interval(loop::MainLoop& loop, Clock clock, double periodSeconds,
                    std::function<void(std::int64_t)> onTick) {
    // A zero period would put every deadline at the start, and Run's loop would spin until
    // disposed.
    if (!std::isfinite(periodSeconds) || periodSeconds <= 0.0)
        throw std::invalid_argument("interval period must be finite and positive");
    if (!onTick) throw std::invalid_argument("interval callback must be callable");
    return StartTimed(loop, clock, periodSeconds, true, std::move(onTick));
}

Disposable Interval(Clock clock, double periodSeconds, std::function<void(std::int64_t)> onTick) {
    return Interval(loop::MainLoop::Current(), clock, periodSeconds, std::move(onTick));
}

Disposable Timer(loop::MainLoop& loop, Clock clock, double dueSeconds, std::function<void()> onDue) {
    if (!std::isfinite(dueSeconds) || dueSeconds < 0.0)
        throw std::invalid_argument("timer due time must be finite and not negative");
    // Checked here because the wrapping lambda below is never empty, even around an empty
    // function.
    if (!onDue) throw std::invalid_argument("timer callback must be callable");
    return StartTimed(loop, clock, dueSeconds, false, [fn = std::move(onDue)](std::int64_t) { fn(); });
}

Disposable Timer(Clock clock, double dueSeconds, std::function<void()> onDue) {
    return Timer(loop::MainLoop::Current(), clock, dueSeconds, std::move(onDue));
}

}  // namespace platform::reactive

#pragma once

#include <cstdint>
#include <functional>

#include "platform/loop/MainLoop.h"
#include "platform/reactive/Clock.h"
#include "platform/reactive/Disposable.h"

namespace platform::reactive {

// Timed streams on the loop's clocks. Each runs in the Continuations phase of the frame (after
// Update and the posted callbacks), as one phase handler of its own, so timers and intervals due
// in the same frame fire in the order they were started.
//
// Times are seconds on the chosen clock, counted from the clock's value when the call is made
// (inside FixedUpdate that is the fixed step's game time). A deadline counts as reached in the
// first frame whose clock is at or past it within loop::TimeEpsilon, so 1 s stepped at 0.01 s
// fires on the 100th frame even though the float steps add up to a hair under 1.
//
// The returned handle stops the stream when disposed or destroyed (a boss's timeline stops with
// the boss); disposing from inside the callback is allowed. Destroying the loop first is safe:
// the handle then does nothing. A callback that throws goes to the loop's unhandled-error sink
// ("Continuations handler") and the stream goes on; the tick it was running counts as delivered.
//
// Threading: call on the loop thread; callbacks run on it.

// Calls onTick(0), onTick(1), ... at start + period, start + 2 * period, ... until disposed.
// Deadlines are multiples of the period from the start (no drift from late frames); a frame that
// passes several deadlines delivers each of them, in order. periodSeconds must be finite and > 0.
Disposable Interval(loop::MainLoop& loop, Clock clock, double periodSeconds,
                    std::function<void(std::int64_t)> onTick);
Disposable Interval(Clock clock, double periodSeconds, std::function<void(std::int64_t)> onTick);

// Calls onDue() once, dueSeconds after the start, then ends by itself (disposing the handle
// afterwards does nothing). dueSeconds must be finite and >= 0; 0 fires in the next
// Continuations phase the loop runs (the current frame's, if that phase has not begun yet).
Disposable Timer(loop::MainLoop& loop, Clock clock, double dueSeconds, std::function<void()> onDue);
Disposable Timer(Clock clock, double dueSeconds, std::function<void()> onDue);

}  // namespace platform::reactive

/*
 * Builds the public waits on the scheduler of a loop. Each call turns its argument into a
 * deadline, target frame or predicate and registers it right away, so time counts from the call
 * and not from the co_await: two Delay(1000) tasks created together and awaited in turn end at
 * about the same time. Overloads without a loop use the one that is current at the moment of the
 * call.
 */
#include "platform/async/Waits.h"

#include <algorithm>
#include <cmath>

#include "Scheduler.h"
#include "platform/async/detail/LoopAnchor.h"
#include "platform/loop/MainLoop.h"

namespace platform::async {

namespace {

using detail::WaitKind;

detail::Scheduler& SchedulerOf(loop::MainLoop& loop) {
    return detail::LoopAnchor::For(loop)->GetScheduler();
}

double Seconds(int milliseconds) {
    // Negative times count as zero, and dividing as double keeps fractions: 1500 gives 1.5 and -20
    // gives 0.
    return static_cast<double>(std::max(milliseconds, 0)) / 1000.0;
}

Task<> Timed(loop::MainLoop& loop, WaitKind kind, double seconds, CancellationToken token) {
    const double now = kind == WaitKind::Real ? loop.RealTime() : loop.GameTime();
    // Even a zero delay goes through the scheduler, so unlike a predicate that already holds, it
    // is not complete on return but ends in a later Continuations pass.
    return SchedulerOf(loop).Start(kind, now + seconds, nullptr, true, std::move(token));
}

Task<> Predicate(loop::MainLoop& loop, std::function<bool()> predicate, bool until, CancellationToken token) {
    // An empty predicate throws straight at the caller, whereas an exception from the predicate
    // itself arrives through the returned task.
    if (!predicate) throw std::invalid_argument("a predicate wait needs a predicate");
    // A condition that already holds costs no frame: a caller that waits for a state reached
    // long ago (start-up finished) goes on at once, as it would after checking it itself.
    if (!token.IsCancellationRequested()) {
        try {
            if (predicate() == until) return Task<>::CompletedTask();
        } catch (...) {
            return Task<>::FromException(std::current_exception());
        }
    }
    return SchedulerOf(loop).Start(WaitKind::Predicate, 0.0, std::move(predicate), until, std::move(token));
}

}  // namespace

Task<> Delay(int milliseconds, CancellationToken token) {
    return Delay(milliseconds, loop::MainLoop::Current(), std::move(token));
}
Task<> Delay(int milliseconds, loop::MainLoop& loop, CancellationToken token) {
    return Timed(loop, WaitKind::Real, Seconds(milliseconds), std::move(token));
}

Task<> DelayGame(int milliseconds, CancellationToken token) {
    return DelayGame(milliseconds, loop::MainLoop::Current(), std::move(token));
}
Task<> DelayGame(int milliseconds, loop::MainLoop& loop, CancellationToken token) {
    return Timed(loop, WaitKind::Game, Seconds(milliseconds), std::move(token));
}

Task<> WaitForSeconds(float seconds, CancellationToken token) {
    return WaitForSeconds(seconds, loop::MainLoop::Current(), std::move(token));
}
Task<> WaitForSeconds(float seconds, loop::MainLoop& loop, CancellationToken token) {
    // NaN and negative times count as no time.
    const double s = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    // Uses the game clock, like DelayGame: WaitForSeconds(0.5f) and DelayGame(500) made at the
    // same moment get the same deadline.
    return Timed(loop, WaitKind::Game, s, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return WaitFrames(1, loop::MainLoop::Current(), std::move(token));
}
Task<> NextFrame(loop::MainLoop& loop, CancellationToken token) {
    return WaitFrames(1, loop, std::move(token));
}

Task<> WaitFrames(int frames, CancellationToken token) {
    return WaitFrames(frames, loop::MainLoop::Current(), std::move(token));
}
Task<> WaitFrames(int frames, loop::MainLoop& loop, CancellationToken token) {
    // At frame 100, a wait of 3 frames targets frame 103. Both operands are widened before the
    // addition, so a very large count cannot overflow an int, and a double holds whole frame
    // numbers exactly up to 2^53.
    const double target = static_cast<double>(loop.FrameCount()) + static_cast<double>(std::max(frames, 0));
    return SchedulerOf(loop).Start(WaitKind::Frame, target, nullptr, true, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), loop::MainLoop::Current(), std::move(token));
}
Task<> WaitUntil(std::function<bool()> predicate, loop::MainLoop& loop, CancellationToken token) {
    return Predicate(loop, std::move(predicate), true, std::move(token));
}
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), loop::MainLoop::Current(), std::move(token));
}
Task<> WaitWhile(std::function<bool()> predicate, loop::MainLoop& loop, CancellationToken token) {
    // Passes false as the value that ends the wait; apart from that it follows the same path as
    // WaitUntil, including the immediate first check.
    return Predicate(loop, std::move(predicate), false, std::move(token));
}

Task<> EndOfUpdate(CancellationToken token) {
    return EndOfUpdate(loop::MainLoop::Current(), std::move(token));
}
Task<> EndOfUpdate(loop::MainLoop& loop, CancellationToken token) {
    // The key is unused for the two end-of-phase kinds: their queues run in start order. A wait
    // started while its own queue is being run is left for the next run.
    return SchedulerOf(loop).Start(WaitKind::EndOfUpdate, 0.0, nullptr, true, std::move(token));
}
Task<> EndOfFrame(CancellationToken token) {
    return EndOfFrame(loop::MainLoop::Current(), std::move(token));
}
Task<> EndOfFrame(loop::MainLoop& loop, CancellationToken token) {
    return SchedulerOf(loop).Start(WaitKind::EndOfFrame, 0.0, nullptr, true, std::move(token));
}

}  // namespace platform::async

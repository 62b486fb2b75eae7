#pragma once

// Waits on the frame loop. Each returns a Task<> that is already waiting when the call returns
// (the deadline is taken from the clock at the call); co_await it, keep it, or Forget() it.

#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace platform::loop {
class MainLoop;
}

namespace platform::async {

// Every wait below: without a loop argument it uses MainLoop::Current() (std::logic_error when the
// thread has none). Call them on the loop's thread. Each takes an optional CancellationToken last: a
// cancelled token ends the wait with OperationCanceledException (at once when already cancelled).
//
// The rules, for a wait started during frame N (FrameCount() == N) or after frame N ended:
//   - Nothing completes at once, except an already cancelled token and a predicate wait whose
//     condition already holds: every other wait suspends.
//   - A phase's walk never resumes a wait that was started during that same walk; such a wait goes
//     to the walk of the next frame. So a wait started by a coroutine resumed in Continuations of
//     frame N resumes in frame N + 1 at the earliest, even when its deadline has already passed.
//   - Dropping the wait's last handle (for instance when the task awaiting it is stopped) withdraws
//     the wait.
//   - Destroying the loop stops every task suspended in one of its waits, and every task awaiting
//     those, up each await chain, as if their handles had been dropped: their frames are destroyed
//     right there and none of their code runs again (not even a catch block, so a routine that
//     catches everything in a loop cannot spin at shutdown); handles that remain see the tasks
//     cancelled, and detached tasks are freed. A coroutine of another kind awaiting a wait is
//     resumed with OperationCanceledException instead. A wait started while the loop is being
//     destroyed is cancelled at once.
//
// The Continuations phase resumes Delay, DelayGame, WaitForSeconds, NextFrame, WaitFrames, WaitUntil
// and WaitWhile (after the callbacks posted to the loop; in this order of kinds: frame waits,
// real-time waits, game-time waits, then the predicates; timed waits of one clock by deadline, equal
// deadlines and frame waits in the order they started; predicates in the order they started).
//
// Cost: a pending timed or frame wait costs nothing per frame until due (min-heaps by deadline); a
// predicate wait costs one call per frame.

// Real time, milliseconds.
//
// A timed wait completes in the Continuations of the first frame whose clock (RealTime() for
// Delay, GameTime() for DelayGame and WaitForSeconds) is at or past its deadline, within
// loop::TimeEpsilon. Delay(0) therefore never completes at once: started before the
// Continuations phase of frame N (Input, FixedUpdate, Update, a posted callback) it resumes in
// the Continuations of frame N, started later it resumes in frame N + 1. Negative times count as 0.
// Game-time waits stand still while the time scale is 0.
Task<> Delay(int milliseconds, CancellationToken token = {});
Task<> Delay(int milliseconds, loop::MainLoop& loop, CancellationToken token = {});
// Game time (scaled), milliseconds.
Task<> DelayGame(int milliseconds, CancellationToken token = {});
Task<> DelayGame(int milliseconds, loop::MainLoop& loop, CancellationToken token = {});
// Game time (scaled), seconds.
Task<> WaitForSeconds(float seconds, CancellationToken token = {});
Task<> WaitForSeconds(float seconds, loop::MainLoop& loop, CancellationToken token = {});

// WaitFrames(n) resumes in the Continuations of frame N + n, or of the next frame that reaches
// its walk if that one is past; NextFrame() is WaitFrames(1): always a later frame, never the
// frame it was called in. WaitFrames(0) resumes in the next Continuations walk.
Task<> NextFrame(CancellationToken token = {});
Task<> NextFrame(loop::MainLoop& loop, CancellationToken token = {});
Task<> WaitFrames(int frames, CancellationToken token = {});
Task<> WaitFrames(int frames, loop::MainLoop& loop, CancellationToken token = {});

// WaitUntil(pred) checks pred once at the call: when it holds, the returned task has already
// completed (no frame passes; a throwing pred gives a task faulted with its exception). Else
// pred is checked in the next Continuations walk (the same frame's when started before it),
// then once in every frame's Continuations until pred() is true; an exception from pred ends
// the wait with that exception. WaitWhile(pred) is WaitUntil(!pred). An already cancelled
// token wins: pred is not called.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, loop::MainLoop& loop, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, loop::MainLoop& loop, CancellationToken token = {});

// The EndOfUpdate and EndOfFrame phases resume these, respectively.
//
// EndOfUpdate() resumes in the EndOfUpdate phase of frame N when started before that phase of
// frame N, otherwise in frame N + 1's; EndOfFrame() likewise for the EndOfFrame phase.
Task<> EndOfUpdate(CancellationToken token = {});
Task<> EndOfUpdate(loop::MainLoop& loop, CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
Task<> EndOfFrame(loop::MainLoop& loop, CancellationToken token = {});

}  // namespace platform::async

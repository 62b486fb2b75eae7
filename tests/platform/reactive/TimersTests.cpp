/*
 * Checks timers and repeating intervals driven by the main loop. Nothing runs on its own: a test
 * creates the timer, then steps the loop, and callbacks fire in the first frame whose clock has
 * reached the deadline. The clock is either game time, which follows the time scale, or real time.
 * Handles own the schedule, so a timer lives no longer than its handle, while errors from
 * callbacks go to the loop's sink and not to the code stepping it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/reactive/Timers.h"

using platform::loop::MainLoop;
using platform::loop::Phase;
using platform::loop::PhaseHandle;
using platform::reactive::Clock;
using platform::reactive::Disposable;
using platform::reactive::Interval;
using platform::reactive::Timer;

namespace platform::reactive::testing {
namespace {

// Frame numbers (1-based) in which something happened.
struct FrameLog {
    // Refers to the loop under test, so the loop must be declared first. The frame count read from
    // inside a callback is the number of the frame then running.
    const MainLoop& loop;
    std::vector<std::uint64_t> frames;
    void Mark() { frames.push_back(loop.FrameCount()); }
};

}  // namespace

struct IntervalCase {
    float dt;
    double period;
    std::vector<std::uint64_t> tickFrames;  // frame of each tick while the loop runs 3 periods
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << "dt " << c.dt << ", period " << c.period;
}

class ReactiveIntervalDeadlines : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(ReactiveIntervalDeadlines, TicksInTheFirstFrameAtOrAfterEachDeadline) {
    const auto& c = GetParam();
    MainLoop loop;
    FrameLog log{loop, {}};
    std::vector<std::int64_t> ticks;
    auto interval = Interval(loop, Clock::Game, c.period, [&](std::int64_t tick) {
        ticks.push_back(tick);
        log.Mark();
    });
    // The run lasts for whole frames, so it can go beyond three periods: 0.3 s in frames of 0.25 s
    // takes two frames and passes five deadlines of 0.1 s. The small addition keeps rounding from
    // ending the run just short of the third deadline.
    loop.RunFor(3.0 * c.period + 1e-6, c.dt);
    EXPECT_EQ(log.frames, c.tickFrames);
    // Tick numbers start at 0 and have no gaps, even when several ticks fall into one frame.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], static_cast<std::int64_t>(i));
}

INSTANTIATE_TEST_SUITE_P(
    StepSizes, ReactiveIntervalDeadlines,
    ::testing::Values(
        // 0.01f adds up to a hair under 1 s after 100 frames: the tolerance makes frame 100 the one.
        IntervalCase{0.01f, 1.0, {100, 200, 300}}, IntervalCase{1.0f / 60.0f, 1.0, {60, 120, 180}},
        IntervalCase{0.1f, 0.3, {3, 6, 9}},
        // 0.3 s frames against a 1 s period: the frames that first pass 1, 2 and 3 s.
        IntervalCase{0.3f, 1.0, {4, 7, 10}},
        // A frame longer than the period delivers every deadline it passed, in order: 0.1 and
        // 0.2 s in the first frame, 0.3 to 0.5 s in the second.
        IntervalCase{0.25f, 0.1, {1, 1, 2, 2, 2}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ReactiveIntervalClocks, GameClockStandsStillWhileTheTimeScaleIsZeroAndRealClockDoesNot) {
    MainLoop loop;
    int game = 0, real = 0;
    auto g = Interval(loop, Clock::Game, 1.0, [&](std::int64_t) { ++game; });
    auto r = Interval(loop, Clock::Real, 1.0, [&](std::int64_t) { ++real; });
    loop.RunFor(1.5, 0.1f);
    loop.SetTimeScale(0.0f);  // a pop-up holds the game
    // Game time stays at 1.5 s while real time goes on to 4.5 s, so the real interval has passed
    // the deadlines at 1, 2, 3 and 4 s.
    loop.RunFor(3.0, 0.1f);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 4);
    loop.SetTimeScale(1.0f);
    loop.RunFor(0.5, 0.1f);
    EXPECT_EQ(game, 2) << "game time resumes from 1.5 s and reaches 2 s";
}

TEST(ReactiveIntervalLifetime, DisposingStopsIt_FromOutsideFromItsOwnTickAndAfterTheLoopIsGone) {
    MainLoop loop;
    int ticks = 0;
    Disposable self;
    // No tick comes from within Interval itself, so the handle is already assigned when the
    // callback uses it. Ticks 0, 1 and 2 run, and the third disposes the interval from inside its
    // own call.
    self = Interval(loop, Clock::Real, 0.1, [&](std::int64_t tick) {
        ++ticks;
        if (tick == 2) self.Dispose();
    });
    loop.RunFor(1.0, 0.1f);
    EXPECT_EQ(ticks, 3);

    int outside = 0;
    {
        auto scoped = Interval(loop, Clock::Real, 0.1, [&](std::int64_t) { ++outside; });
        loop.RunFor(0.2, 0.1f);
    }  // the boss object goes, and its timeline with it
    loop.RunFor(1.0, 0.1f);
    EXPECT_EQ(outside, 2);

    Disposable outlives;
    {
        MainLoop shortLived;
        // Assigned to a handle of the outer scope, so the loop is destroyed first while the
        // interval is still pending.
        outlives = Interval(shortLived, Clock::Game, 1.0, [](std::int64_t) {});
    }
    outlives.Dispose();  // must not touch the destroyed loop
}

TEST(ReactiveIntervalPhase, FiresInTheContinuationsPhaseAfterUpdateHandlers) {
    MainLoop loop;
    std::vector<std::string> seen;
    loop.Add(Phase::Update, [&] { seen.push_back("update"); });
    // A delay of zero is allowed, but the callback waits for the next frame's Continuations phase.
    // It was created before the LateUpdate handler is added, yet the phase alone decides its place
    // in the frame.
    auto t = Timer(loop, Clock::Game, 0.0,
                   [&] { seen.push_back("timer:" + std::string(PhaseName(loop.CurrentPhase()))); });
    loop.Add(Phase::LateUpdate, [&] { seen.push_back("late"); });
    loop.Step(0.02f);
    loop.Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"update", "timer:Continuations", "late", "update", "late"}));
}

TEST(ReactiveTimer, FiresOnceAtItsDueTimeAndThenEnds) {
    MainLoop loop;
    FrameLog log{loop, {}};
    auto t = Timer(loop, Clock::Real, 0.5, [&] { log.Mark(); });  // a 500 ms timer
    loop.RunFor(2.0, 0.1f);
    EXPECT_EQ(log.frames, (std::vector<std::uint64_t>{5}));
    // Having fired does not turn the handle into a disposed one, so IsDisposed cannot be used to
    // ask whether a timer has run.
    EXPECT_FALSE(t.IsDisposed());
    t.Dispose();  // after it has fired: nothing left to do
}

TEST(ReactiveTimer, StartedInsideAFrameCountsFromThatFramesClock) {
    MainLoop loop;
    loop.RunFor(1.0, 0.1f);
    FrameLog log{loop, {}};
    Disposable t;
    PhaseHandle once;
    once = loop.Add(Phase::Update, [&] {
        t = Timer(loop, Clock::Game, 0.2, [&] { log.Mark(); });
        // Takes the handler out from inside its own call; otherwise each later frame would assign
        // a new timer to the handle and dispose the pending one.
        loop.Remove(once);
    });
    loop.RunFor(1.0, 0.1f);
    // Started in frame 11's Update (game time 1.1 s): due at 1.3 s, frame 13.
    EXPECT_EQ(log.frames, (std::vector<std::uint64_t>{13}));
}

TEST(ReactiveTimer, ThrowingCallbackGoesToTheLoopAndAnIntervalGoesOn) {
    MainLoop loop;
    std::vector<std::string> sunk;
    loop.SetErrorSink([&](const platform::loop::UnhandledError& e) { sunk.push_back(e.message); });
    int ticks = 0;
    auto i = Interval(loop, Clock::Game, 0.1, [&](std::int64_t) {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    // Created after the interval with the same deadline, so in frame 1 its error comes second. It
    // fires once, which leaves frames 2 and 3 to the interval alone.
    auto t = Timer(loop, Clock::Game, 0.1, [] { throw std::runtime_error("timer failed"); });
    loop.RunFor(0.3, 0.1f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(sunk, (std::vector<std::string>{"tick failed", "timer failed", "tick failed", "tick failed"}));
}

TEST(ReactiveTimer, RejectsTimesThatCannotBeMet) {
    MainLoop loop;
    // A period of zero is refused here, although a timer accepts a zero delay: an interval without
    // length would have endless deadlines in one frame.
    EXPECT_THROW({ auto d = Interval(loop, Clock::Game, 0.0, [](std::int64_t) {}); }, std::invalid_argument);
    EXPECT_THROW({ auto d = Interval(loop, Clock::Game, -1.0, [](std::int64_t) {}); }, std::invalid_argument);
    EXPECT_THROW({ auto d = Timer(loop, Clock::Real, -0.1, [] {}); }, std::invalid_argument);
    // The division gives infinity in floating point, a deadline no clock can reach.
    EXPECT_THROW({ auto d = Timer(loop, Clock::Real, 1.0 / 0.0, [] {}); }, std::invalid_argument);
    EXPECT_THROW({ auto d = Timer(loop, Clock::Real, 1.0, nullptr); }, std::invalid_argument);
}

TEST(ReactiveTimer, FreeFunctionsUseTheCurrentLoop) {
    // The calls below name no loop, so creating this one must be enough to make it the current
    // loop they attach to.
    MainLoop loop;
    int fired = 0;
    auto t = Timer(Clock::Game, 0.1, [&] { ++fired; });
    auto i = Interval(Clock::Game, 0.1, [&](std::int64_t) { ++fired; });
    loop.RunFor(0.1, 0.1f);
    EXPECT_EQ(fired, 2);
}

}  // namespace platform::reactive::testing

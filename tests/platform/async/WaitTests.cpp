/*
 * Checks when a wait resumes its awaiter and how it ends: by frame and phase, clock, predicate,
 * cancellation, or the destruction of a task or of the loop. Typically a local MainLoop is driven
 * by hand through Step, RunFrames or RunFor, while small coroutine lambdas await a wait and record
 * a frame, clock or log entry once they run on. A wait starts where it is called, so the place of
 * the call decides the outcome. The cases rely on the order Update, Continuations, EndOfUpdate,
 * LateUpdate, EndOfFrame within a frame. Where a coroutine lambda captures, its closure must
 * outlive any resume of the coroutine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTestSupport.h"

namespace platform::async::testing {
namespace {

using loop::MainLoop;
using loop::Phase;
using ::testing::ElementsAre;
using testing::Here;
using testing::Mark;

// ---------------------------------------------------------------------------------------------
// Which frame and phase resumes a wait, depending on where it was started.

enum class StartAt {
    // Started by the test itself before the first frame, while the frame count is still 0.
    BetweenFrames,
    // Started from a posted callback; the expected mark needs it to run ahead of frame 1's
    // Continuations walk.
    Posted,
    Update,
    // Started by a coroutine that the Continuations walk has just resumed, so the new wait is
    // registered while the walk is still going on.
    InsideWalk,
    EndOfUpdatePhase,
    LateUpdate,
    EndOfFramePhase
};

// One row of the table: where the wait starts, which wait it is, and the single mark its awaiter
// must leave.
struct PhaseCase {
    // Also becomes the test's name suffix, so it must be unique and hold just letters, digits and
    // underscores, as gtest demands.
    const char* name;
    StartAt start;  // all starts happen in frame 1 (or before it, between frames)
    // A factory rather than a ready task: the wait must begin at the chosen start point, not when
    // the table is built.
    std::function<Task<>(MainLoop&)> wait;
    Mark expected;
};

// gtest finds this through the argument's namespace and prints the case name in failures; without
// it the parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const PhaseCase& c) {
    return os << c.name;
}

class WaitResumesIn : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(WaitResumesIn, TheExpectedFrameAndPhase) {
    const auto& c = GetParam();
    MainLoop loop;
    std::vector<Mark> marks;
    std::vector<Task<>> running;
    // The factory is called inside the coroutine, so the wait starts in whatever phase waiter() is
    // called from. The mark is taken straight after the resume.
    auto waiter = [&]() -> Task<> {
        co_await c.wait(loop);
        marks.push_back(Here(loop));
    };
    auto walkStarter = [&]() -> Task<> {
        co_await Delay(0, loop);  // resumed by the Continuations walk of frame 1
        EXPECT_EQ(Here(loop), (Mark{1, Phase::Continuations}));
        co_await waiter();
    };
    // Phase callbacks run again in each frame. The two conditions limit the start to frame 1 and
    // to one waiter; without them every frame would add a wait and a further mark.
    auto startOnce = [&] {
        if (loop.FrameCount() == 1 && running.empty()) running.push_back(waiter());
    };
    // Each branch only arranges the start. Apart from the between-frames waiter and the first leg
    // of walkStarter, nothing runs until RunFrames below.
    switch (c.start) {
        case StartAt::BetweenFrames:
            running.push_back(waiter());
            break;
        case StartAt::Posted:
            loop.Post([&] { running.push_back(waiter()); });
            break;
        case StartAt::Update:
            loop.Add(Phase::Update, startOnce);
            break;
        case StartAt::InsideWalk:
            running.push_back(walkStarter());
            break;
        case StartAt::EndOfUpdatePhase:
            loop.Add(Phase::EndOfUpdate, startOnce);
            break;
        case StartAt::LateUpdate:
            loop.Add(Phase::LateUpdate, startOnce);
            break;
        case StartAt::EndOfFramePhase:
            loop.Add(Phase::EndOfFrame, startOnce);
            break;
    }
    // The latest mark expected by the table is in frame 4, so six frames leave room for a late or
    // repeated resume to show up as a wrong or extra mark.
    loop.RunFrames(6, 0.1f);
    EXPECT_THAT(marks, ElementsAre(c.expected));
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

// Takes the loop first and leaves the cancellation token at its default; the delay starts as soon
// as this is called.
Task<> D(MainLoop& l, int ms) {
    return Delay(ms, l);
}

// Answers `later` from its second call on and the opposite at its first: false at the call of a
// WaitUntil, so the wait has to wait for its first check in a frame.
std::function<bool()> FlipsAfterTheCall(bool later) {
    // The count lives in the closure, hence mutable, and a copy carries its own count from then
    // on. With later = true the answers run false, true, true; with later = false they run true,
    // false, false, which keeps a WaitWhile waiting past its call.
    return [later, calls = 0]() mutable { return ++calls > 1 ? later : !later; };
}

const PhaseCase kPhaseCases[] = {
    // Timed waits resume in Continuations of the first frame at or past the deadline (dt 0.1 s).
    {"Delay0_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return D(l, 0); },
     {1, Phase::Continuations}},
    {"Delay100_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return D(l, 100); },
     {1, Phase::Continuations}},
    {"Delay250_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return D(l, 250); },
     {3, Phase::Continuations}},
    {"Delay300_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return D(l, 300); },
     {3, Phase::Continuations}},
    {"DelayGame250_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return DelayGame(250, l); },
     {3, Phase::Continuations}},
    {"WaitForSeconds03_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return WaitForSeconds(0.3f, l); },
     {3, Phase::Continuations}},
    {"Delay100_Update", StartAt::Update, [](MainLoop& l) { return D(l, 100); }, {2, Phase::Continuations}},
    // Delay(0): the next Continuations walk; never at once, never inside the walk that started it.
    {"Delay0_Posted", StartAt::Posted, [](MainLoop& l) { return D(l, 0); }, {1, Phase::Continuations}},
    {"Delay0_Update", StartAt::Update, [](MainLoop& l) { return D(l, 0); }, {1, Phase::Continuations}},
    {"Delay0_InsideWalk",
     StartAt::InsideWalk,
     [](MainLoop& l) { return D(l, 0); },
     {2, Phase::Continuations}},
    {"DelayGame0_InsideWalk",
     StartAt::InsideWalk,
     [](MainLoop& l) { return DelayGame(0, l); },
     {2, Phase::Continuations}},
    {"Delay0_EndOfUpdate",
     StartAt::EndOfUpdatePhase,
     [](MainLoop& l) { return D(l, 0); },
     {2, Phase::Continuations}},
    // NextFrame: always a later frame, whatever the phase it was called in.
    {"NextFrame_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return NextFrame(l); },
     {1, Phase::Continuations}},
    {"NextFrame_Update",
     StartAt::Update,
     [](MainLoop& l) { return NextFrame(l); },
     {2, Phase::Continuations}},
    {"NextFrame_InsideWalk",
     StartAt::InsideWalk,
     [](MainLoop& l) { return NextFrame(l); },
     {2, Phase::Continuations}},
    {"NextFrame_EndOfFrame",
     StartAt::EndOfFramePhase,
     [](MainLoop& l) { return NextFrame(l); },
     {2, Phase::Continuations}},
    {"WaitFrames3_Update",
     StartAt::Update,
     [](MainLoop& l) { return WaitFrames(3, l); },
     {4, Phase::Continuations}},
    {"WaitFrames0_Update",
     StartAt::Update,
     [](MainLoop& l) { return WaitFrames(0, l); },
     {1, Phase::Continuations}},
    {"WaitFrames0_InsideWalk",
     StartAt::InsideWalk,
     [](MainLoop& l) { return WaitFrames(0, l); },
     {2, Phase::Continuations}},
    // Predicates that do not hold at the call: first checked again in the next walk.
    {"WaitUntilTrue_Update",
     StartAt::Update,
     [](MainLoop& l) { return WaitUntil(FlipsAfterTheCall(true), l); },
     {1, Phase::Continuations}},
    {"WaitUntilTrue_InsideWalk",
     StartAt::InsideWalk,
     [](MainLoop& l) { return WaitUntil(FlipsAfterTheCall(true), l); },
     {2, Phase::Continuations}},
    {"WaitWhileFalse_Update",
     StartAt::Update,
     [](MainLoop& l) { return WaitWhile(FlipsAfterTheCall(false), l); },
     {1, Phase::Continuations}},
    // End-of-phase waits: this frame's phase if it is still ahead, else the next frame's.
    {"EndOfUpdate_BetweenFrames",
     StartAt::BetweenFrames,
     [](MainLoop& l) { return EndOfUpdate(l); },
     {1, Phase::EndOfUpdate}},
    {"EndOfUpdate_Update",
     StartAt::Update,
     [](MainLoop& l) { return EndOfUpdate(l); },
     {1, Phase::EndOfUpdate}},
    {"EndOfUpdate_InsideWalk",
     StartAt::InsideWalk,
     [](MainLoop& l) { return EndOfUpdate(l); },
     {1, Phase::EndOfUpdate}},
    {"EndOfUpdate_EndOfUpdate",
     StartAt::EndOfUpdatePhase,
     [](MainLoop& l) { return EndOfUpdate(l); },
     {2, Phase::EndOfUpdate}},
    {"EndOfUpdate_LateUpdate",
     StartAt::LateUpdate,
     [](MainLoop& l) { return EndOfUpdate(l); },
     {2, Phase::EndOfUpdate}},
    {"EndOfFrame_Update", StartAt::Update, [](MainLoop& l) { return EndOfFrame(l); }, {1, Phase::EndOfFrame}},
    {"EndOfFrame_LateUpdate",
     StartAt::LateUpdate,
     [](MainLoop& l) { return EndOfFrame(l); },
     {1, Phase::EndOfFrame}},
    {"EndOfFrame_EndOfFrame",
     StartAt::EndOfFramePhase,
     [](MainLoop& l) { return EndOfFrame(l); },
     {2, Phase::EndOfFrame}},
};

INSTANTIATE_TEST_SUITE_P(Waits, WaitResumesIn, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Timed waits land on the first frame at or past the deadline, at any step size.

class TimedWaitAtStep : public ::testing::TestWithParam<float> {};

// Starts all waits at clock 0, steps past the longest one, then compares the clock of the resuming
// frame and of the frame before it with the deadline. Between them the two comparisons leave
// exactly one acceptable frame.
TEST_P(TimedWaitAtStep, CompletesOnTheFirstFrameAtOrPastTheDeadlineNeverEarlierOrLater) {
    const float dt = GetParam();
    MainLoop loop;
    struct Probe {
        int ms;
        bool game;
        // Empty until the wait has resumed, which tells a wait that never ended from one that
        // ended in some frame.
        std::optional<std::uint64_t> frame;
        double clock = 0;
    };
    // Filled completely before the first coroutine starts: each coroutine holds a reference to its
    // element, and a push_back that reallocates would leave it dangling.
    std::vector<Probe> probes;
    // 16 and 17 ms lie on either side of one 1/60 s step (about 16.7 ms): at that step the first
    // is due in frame 1 and the second in frame 2.
    for (int ms : {1, 16, 17, 100, 300, 1000, 3500}) {
        probes.push_back({ms, false, {}});
        probes.push_back({ms, true, {}});
    }
    // Not capturing: the closure of a coroutine lambda must outlive the coroutine.
    auto body = [](MainLoop& l, Probe& probe) -> Task<> {
        Task<> wait = probe.game ? DelayGame(probe.ms, l) : Delay(probe.ms, l);
        co_await wait;
        probe.frame = l.FrameCount();
    };
    std::vector<Task<>> tasks;
    for (auto& p : probes)
        tasks.push_back(body(loop, p));
    // Entry 0 is the clock before any frame, so entry f is the clock of frame f and the lookup at
    // f - 1 is valid even for a wait that ended in frame 1.
    std::vector<double> clockAtFrame{0.0};
    // Runs to at least 4 s, beyond the longest deadline of 3.5 s, so each probe has had its frame
    // by the end.
    while (loop.RealTime() < 4.0) {
        loop.Step(dt);
        clockAtFrame.push_back(loop.RealTime());
    }
    for (const auto& p : probes) {
        // Must be an ASSERT, since the frame is dereferenced just below. A missing value means the
        // wait never resumed.
        ASSERT_TRUE(p.frame.has_value()) << p.ms;
        // One deadline and one recorded clock serve both kinds of wait, because the time scale is
        // left alone and game time is expected to keep pace with real time.
        const double deadline = p.ms / 1000.0;
        const auto f = *p.frame;
        // Both comparisons use the same tolerance: a clock less than TimeEpsilon short of the
        // deadline counts as having reached it, so rounding in the summed float steps does not
        // move the expected frame. With dt 0.3 and 1000 ms, frame 4 (1.2 s) passes here and frame
        // 3 (0.9 s) passes the check below.
        EXPECT_GE(clockAtFrame[f] + loop::TimeEpsilon, deadline)
            << p.ms << " ms resumed early at frame " << f;
        EXPECT_LT(clockAtFrame[f - 1] + loop::TimeEpsilon, deadline)
            << p.ms << " ms resumed late at frame " << f;
    }
}

// The steps range from finer than most of the deadlines to coarser than several: at 0.3 s the
// waits of 1, 16, 17, 100 and 300 ms are all due together in frame 1.
INSTANTIATE_TEST_SUITE_P(StepSizes, TimedWaitAtStep,
                         ::testing::Values(1.0f / 60.0f, 0.02f, 0.1f, 0.25f, 0.3f));

// Three half-second waits start together at clock 0, and each records the real clock at its end,
// so the effect of the pause can be read off as the difference between 0.5 and 1.3.
TEST(TimedWait, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    MainLoop loop;
    std::optional<double> realDone, gameDone, secondsDone;
    auto real = [&]() -> Task<> {
        co_await Delay(500, loop);
        realDone = loop.RealTime();
    };
    auto game = [&]() -> Task<> {
        co_await DelayGame(500, loop);
        gameDone = loop.RealTime();
    };
    auto seconds = [&]() -> Task<> {
        co_await WaitForSeconds(0.5f, loop);
        secondsDone = loop.RealTime();
    };
    Task<> a = real(), b = game(), c = seconds();
    // Both clocks reach 0.2 here, so each wait has 0.3 s left when the scale changes.
    loop.RunFor(0.2, 0.1f);
    loop.SetTimeScale(0.0f);  // a pop-up holds game time
    // Real time goes from 0.2 to 1.2 while game time stays at 0.2. The Delay's deadline of 0.5
    // falls inside this stretch.
    loop.RunFor(1.0, 0.1f);
    ASSERT_TRUE(realDone.has_value());
    EXPECT_NEAR(*realDone, 0.5, 1e-6);
    EXPECT_FALSE(gameDone.has_value());
    EXPECT_FALSE(secondsDone.has_value());
    loop.SetTimeScale(3.0f);  // 0.3 game seconds left: one frame of 0.1 s real time
    // Real time becomes 1.3 and game time 0.2 + 0.1 * 3 = 0.5, which just reaches the deadline of
    // both game-time waits.
    loop.Step(0.1f);
    ASSERT_TRUE(gameDone.has_value());
    ASSERT_TRUE(secondsDone.has_value());
    EXPECT_NEAR(*gameDone, 1.3, 1e-6);
    EXPECT_NEAR(*secondsDone, 1.3, 1e-6);
}

// All six waits fall due in one frame and are started in an order unlike the expected one, so the
// log shows the loop's own ordering: frame waits, real time by deadline, game time, then
// predicates. The 50 ms game wait comes after the 90 ms real ones because the clock counts before
// the deadline.
TEST(TimedWait, WaitsDueInOneFrameResumeFramesFirstThenByClockAndDeadline) {
    MainLoop loop;
    std::vector<std::string> order;
    // The wait has already started when it is passed in. It and the name are taken by value, so
    // both live in the coroutine's frame across the suspension.
    auto w = [&](Task<> wait, std::string name) -> Task<> {
        co_await std::move(wait);
        order.push_back(name);
    };
    bool flag = false;
    std::vector<Task<>> tasks;
    // The flag must still be false here, or the wait would pass at the call and be logged first;
    // it is set right afterwards so that the predicate holds at its first check in the frame.
    tasks.push_back(w(WaitUntil([&] { return flag; }, loop), "until"));
    flag = true;
    tasks.push_back(w(DelayGame(50, loop), "game50"));
    tasks.push_back(w(Delay(90, loop), "real90-a"));
    tasks.push_back(w(Delay(20, loop), "real20"));
    // Same deadline as real90-a and started later, so the two names show that ties keep their
    // starting order.
    tasks.push_back(w(Delay(90, loop), "real90-b"));
    tasks.push_back(w(NextFrame(loop), "frame"));
    loop.Step(0.1f);
    EXPECT_THAT(order, ElementsAre("frame", "real20", "real90-a", "real90-b", "game50", "until"));
}

// ---------------------------------------------------------------------------------------------
// Predicates.

TEST(PredicateWait, IsCheckedOnceAFrameUntilItHolds) {
    MainLoop loop;
    int calls = 0;
    int status = 0;
    std::optional<std::uint64_t> until, whileFrame;
    auto a = [&]() -> Task<> {
        co_await WaitUntil(
            [&] {
                ++calls;
                return status == 1;
            },
            loop);
        until = loop.FrameCount();
    };
    auto b = [&]() -> Task<> {
        co_await WaitWhile([&] { return status == 0; }, loop);
        whileFrame = loop.FrameCount();
    };
    Task<> ta = a(), tb = b();
    EXPECT_EQ(calls, 1);  // checked once at the call
    loop.RunFrames(4);
    // One check at the call and one in each of frames 1 to 4.
    EXPECT_EQ(calls, 5);
    // Update comes before the Continuations walk, so a status set in frame 6 is already seen by
    // that frame's checks.
    loop.Add(Phase::Update, [&] {
        if (loop.FrameCount() == 6) status = 1;
    });
    // Frames 5 to 8: the sixth check fails in frame 5 and the seventh holds in frame 6. Frames 7
    // and 8 would push the count to 9 if the wait were still being checked.
    loop.RunFrames(4);
    EXPECT_EQ(until, 6u);
    EXPECT_EQ(whileFrame, 6u);
    EXPECT_EQ(calls, 7);  // and no more once it held
}

// Pairs a wait with the answer that ends it, so one test body covers both: true for WaitUntil,
// false for WaitWhile.
struct HoldsAtOnceCase {
    const char* name;
    std::function<Task<>(MainLoop&, std::function<bool()>)> wait;
    bool holding;  // the predicate's answer that ends the wait
};

class PredicateHoldingAtTheCall : public ::testing::TestWithParam<HoldsAtOnceCase> {};

TEST_P(PredicateHoldingAtTheCall, PassesAtOnceWithoutAFrameFromAnyPhase) {
    const auto& c = GetParam();
    MainLoop loop;
    int calls = 0;
    // The counter is captured by reference, so all copies made on the way into a std::function add
    // to the same total. The answer is copied into the closure.
    auto predicate = [&, holding = c.holding] {
        ++calls;
        return holding;
    };
    std::vector<std::string> log;
    auto body = [&](std::string where) -> Task<> {
        Task<> wait = c.wait(loop, predicate);
        co_await wait;
        log.push_back(where);
    };
    // No frame has run yet, so the task can only be complete if the coroutine went through its
    // co_await without suspending.
    Task<> before = body("between frames");
    EXPECT_TRUE(before.IsCompletedSuccessfully()) << "ran on within the call";
    std::vector<Task<>> inFrame;
    for (Phase p : {Phase::Update, Phase::Continuations, Phase::LateUpdate, Phase::EndOfFrame}) {
        // p is captured by value because the callback runs in Step, after the loop variable is
        // gone.
        loop.Add(p, [&, p] {
            if (loop.FrameCount() != 1) return;
            // The body logs its phase before the callback logs "after" only if it runs to its end
            // inside this call; a suspended body would put the two entries the other way round.
            inFrame.push_back(body(loop::PhaseName(p)));
            log.push_back(std::string("after ") + loop::PhaseName(p));
        });
    }
    loop.Step(0.1f);
    EXPECT_THAT(
        log, ElementsAre("between frames", "Update", "after Update", "Continuations", "after Continuations",
                         "LateUpdate", "after LateUpdate", "EndOfFrame", "after EndOfFrame"));
    // One wait between frames and one in each of the four phases.
    EXPECT_EQ(calls, 5) << "once per wait, at its call";
    // Further frames would raise the count if a wait that had passed at once were still registered
    // for checking.
    loop.RunFrames(3, 0.1f);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Predicates, PredicateHoldingAtTheCall,
                         ::testing::Values(HoldsAtOnceCase{"WaitUntil",
                                                           [](MainLoop& l, std::function<bool()> p) {
                                                               return WaitUntil(std::move(p), l);
                                                           },
                                                           true},
                                           HoldsAtOnceCase{"WaitWhile",
                                                           [](MainLoop& l, std::function<bool()> p) {
                                                               return WaitWhile(std::move(p), l);
                                                           },
                                                           false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PredicateWait, AnAlreadyCancelledTokenWinsOverAHoldingPredicateWhichIsNotCalled) {
    MainLoop loop;
    CancellationTokenSource cts;
    cts.Cancel();
    int calls = 0;
    // Either the token or the predicate could end this wait at the call. The token is expected to
    // be looked at first, which leaves the call count at 0.
    Task<> t = WaitUntil(
        [&] {
            ++calls;
            return true;
        },
        loop, cts.Token());
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(calls, 0);
}

TEST(PredicateWait, AThrowingPredicateEndsTheWaitWithItsExceptionAtTheCallOrInAFrame) {
    MainLoop loop;
    std::vector<std::uint64_t> caughtIn;
    // throwOnCall chooses where the exception appears. Call 1 is the check made by WaitUntil
    // itself, call 2 happens in frame 1 and call 3 in frame 2, hence the recorded frames 0 and 2.
    auto body = [&](int throwOnCall) -> Task<> {
        try {
            auto predicate = [calls = 0, throwOnCall]() mutable -> bool {
                if (++calls == throwOnCall) throw testing::Boom();
                return false;
            };
            co_await WaitUntil(predicate, loop);
        } catch (const testing::Boom&) {
            caughtIn.push_back(loop.FrameCount());
        }
    };
    Task<> atTheCall = body(1);
    EXPECT_THAT(caughtIn, ElementsAre(0u)) << "the call's check throws: ended before any frame";
    Task<> inAFrame = body(3);
    loop.RunFrames(3, 0.1f);
    EXPECT_THAT(caughtIn, ElementsAre(0u, 2u));
    EXPECT_TRUE(atTheCall.IsCompletedSuccessfully() && inAFrame.IsCompletedSuccessfully());
    EXPECT_TRUE(loop.UnhandledErrors().empty());
    // EXPECT_THROW sees only what leaves the expression, so an empty predicate has to be refused
    // by a direct throw, not by an error reported to the loop later.
    EXPECT_THROW(WaitUntil(nullptr, loop).Forget(), std::invalid_argument);
}

TEST(PredicateWait, APredicateThatStopsItsOwnRoutineFinishesSafelyAndTheRoutineNeverResumes) {
    MainLoop loop;
    RoutineOwner owner;
    bool resumed = false;
    std::string seen;
    // The predicate has state of its own (the name), still in use after it stopped the routine.
    std::function<bool()> predicate = [&,
                                       name = std::string("a predicate with state that lives on the heap")] {
        // The first call comes from WaitUntil itself, before the owner has any routine to stop.
        // The call in frame 1 is the one that stops the routine from within its own check.
        owner.StopAll();
        seen = name;
        return false;
    };
    // The wait is a by-value parameter, so the routine's frame owns it: stopping the routine also
    // drops the wait whose predicate is being called at that moment.
    auto body = [&](Task<> wait) -> Task<> {
        co_await wait;
        resumed = true;
    };
    owner.Start(body(WaitUntil(std::move(predicate), loop)));
    loop.RunFrames(3);
    EXPECT_EQ(seen, "a predicate with state that lives on the heap");
    EXPECT_FALSE(resumed);
    EXPECT_EQ(owner.RunningCount(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Cancellation.

TEST(WaitCancellation, AnAlreadyCancelledTokenCancelsAtOnce) {
    MainLoop loop;
    CancellationTokenSource cts;
    cts.Cancel();
    // No frame is run in this test, so a cancelled state can only come from the call that started
    // the wait. The durations and the predicate are chosen so that none of them could complete at
    // once instead.
    Task<> waits[] = {
        Delay(100, loop, cts.Token()),           DelayGame(100, loop, cts.Token()),
        WaitForSeconds(1.0f, loop, cts.Token()), NextFrame(loop, cts.Token()),
        WaitFrames(2, loop, cts.Token()),        WaitUntil([] { return false; }, loop, cts.Token()),
        EndOfUpdate(loop, cts.Token()),          EndOfFrame(loop, cts.Token())};
    for (auto& w : waits)
        EXPECT_TRUE(w.IsCanceled());
}

TEST(WaitCancellation, CancellingResumesTheAwaiterThereWithTheExceptionAndTheWaitNeverFires) {
    MainLoop loop;
    CancellationTokenSource cts;
    std::vector<std::string> log;
    auto body = [&](Task<> wait, std::string name) -> Task<> {
        try {
            co_await std::move(wait);
            log.push_back(name + " fired");
        } catch (const OperationCanceledException&) {
            log.push_back(name + " cancelled");
        }
    };
    // The waits are started in the order the log expects. At the call the frame count is 0, so the
    // last one's predicate is false and it really suspends.
    Task<> a = body(Delay(100, loop, cts.Token()), "delay");
    Task<> b = body(EndOfFrame(loop, cts.Token()), "eof");
    Task<> c = body(WaitUntil([&] { return loop.FrameCount() > 0; }, loop, cts.Token()), "until");
    // Cancelling in Update comes just ahead of the phases in which two of the waits would fire:
    // the predicate would hold in this frame's Continuations, and the other is due in its
    // EndOfFrame.
    loop.Add(Phase::Update, [&] {
        if (loop.FrameCount() == 1) cts.Cancel();
    });
    loop.Step(0.05f);
    EXPECT_THAT(log, ElementsAre("delay cancelled", "eof cancelled", "until cancelled"));
    // Takes the clock from 0.05 to 0.55, past the 100 ms deadline. A wait that fired after its
    // cancellation would add a fourth entry.
    loop.RunFrames(5, 0.1f);
    EXPECT_EQ(log.size(), 3u);
}

TEST(WaitCancellation, ACancelFromAnotherThreadResumesOnTheLoopThreadInTheNextContinuations) {
    MainLoop loop;
    CancellationTokenSource cts;
    std::optional<std::thread::id> resumedOn;
    std::optional<Mark> where;
    auto body = [&]() -> Task<> {
        try {
            // Ten seconds are far beyond the single 0.1 s step below, so only the cancellation can
            // end this wait.
            co_await Delay(10'000, loop, cts.Token());
        } catch (const OperationCanceledException&) {
            resumedOn = std::this_thread::get_id();
            where = Here(loop);
        }
    };
    Task<> t = body();
    // Joined before the check that follows, so the cancel has finished by then; an empty resumedOn
    // shows that it did not run the coroutine on the other thread.
    std::thread other([&] { cts.Cancel(); });
    other.join();
    EXPECT_FALSE(resumedOn.has_value());
    loop.Step(0.1f);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(where, (Mark{1, Phase::Continuations}));
}

// ---------------------------------------------------------------------------------------------
// Lifetimes: a task dropped inside a wait, many dropped waits, a loop destroyed with waits pending.

TEST(WaitLifetime, ATaskDroppedWhileSuspendedInAWaitNeverResumes) {
    MainLoop loop;
    int resumed = 0;
    auto body = [&](Task<> wait) -> Task<> {
        co_await std::move(wait);
        ++resumed;
    };
    {
        // Each task suspends in a different kind of wait, and the end of the block destroys them
        // all before the first frame.
        Task<> t1 = body(Delay(100, loop));
        Task<> t2 = body(NextFrame(loop));
        // The predicate has to be false at the call; one that already held would let the body run
        // on at once and count a resume.
        Task<> t3 = body(WaitUntil(FlipsAfterTheCall(true), loop));
        Task<> t4 = body(EndOfUpdate(loop));
        Task<> t5 = body(EndOfFrame(loop));
    }
    // One second of frames covers every deadline, frame and phase waited for above, so any wait
    // left behind would have fired.
    loop.RunFrames(10, 0.1f);
    EXPECT_EQ(resumed, 0);
}

TEST(WaitLifetime, ManyWithdrawnWaitsDoNotDisturbTheOnesLeft) {
    MainLoop loop;
    std::vector<std::uint64_t> fired;
    auto body = [&](int ms) -> Task<> {
        co_await Delay(ms, loop);
        fired.push_back(loop.FrameCount());
    };
    std::vector<Task<>> kept;
    for (int round = 0; round < 3; ++round) {
        // Destroyed at the end of the round, after its Step, so the thousand withdrawn waits are
        // first met by the next frame: the Step of the following round or the start of RunFor.
        std::vector<Task<>> dropped;
        // Their deadlines start at 60 s while the whole test covers about 0.53 s, so none of them
        // is due before it is dropped.
        for (int i = 0; i < 1000; ++i)
            dropped.push_back(body(60'000 + i));
        kept.push_back(body(100 * (round + 1)));
        loop.Step(0.01f);  // the walk sees many withdrawn waits and compacts them
    }
    loop.RunFor(0.5, 0.01f);
    // Round r starts at r * 10 ms and waits (r + 1) * 100 ms.
    EXPECT_THAT(fired, ElementsAre(10u, 21u, 32u));
}

TEST(WaitLifetime, DestroyingTheLoopStopsEveryTaskInItsWaitsUpTheAwaitChain) {
    std::vector<std::string> log;
    // A probe for the life of a coroutine frame: a copy goes into the detached task, and the weak
    // pointer expires once that frame is destroyed.
    auto watch = std::make_shared<int>(0);
    std::weak_ptr<int> gone = watch;
    // Declared outside the block so that both tasks outlive the loop and their state can still be
    // read afterwards.
    Task<> kept, outer;
    std::optional<TaskCompletionSource<>> foreignGate;
    {
        MainLoop loop;
        // Catches everything and waits again: if the loop resumed it at shutdown, it would spin
        // (bounded here so that such a fault fails instead of hanging).
        auto stubborn = [&](std::string name, std::shared_ptr<int> hold) -> Task<> {
            for (int i = 0; i < 3; ++i) {
                try {
                    co_await Delay(10'000, loop);
                    log.push_back(name + " fired");
                } catch (...) {
                    log.push_back(name + " resumed by an error");
                }
            }
            (void)hold;
        };
        // Catches whatever the child ends with and then logs, so an empty log shows that the
        // parent was stopped along with its child and not resumed with an exception.
        auto parent = [&](Task<> child) -> Task<> {
            try {
                co_await std::move(child);
            } catch (...) {
            }
            log.push_back("parent ran on");
        };
        // Nobody holds this task after Forget, so it is up to the loop's shutdown to release its
        // frame.
        stubborn("detached", watch).Forget();
        kept = stubborn("kept", nullptr);
        outer = parent(stubborn("nested", nullptr));
        // Gives up the test's own reference; from here on only the detached coroutine's parameter
        // keeps the int alive.
        watch.reset();
        loop.RunFrames(2);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(gone.expired());  // the detached frame is freed
    EXPECT_TRUE(kept.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
}

TEST(WaitLifetime, AWaitStartedWhileTheLoopGoesIsCancelledAtOnce) {
    std::optional<Task<>> late;
    // Its destructor starts a wait, which puts that call in the middle of the loop's own
    // destruction. The result goes to late, which outlives the loop.
    struct StartsAWaitWhenDestroyed {
        std::optional<Task<>>& out;
        MainLoop& loop;
        ~StartsAWaitWhenDestroyed() { out = Delay(1, loop); }
    };
    Task<> t;
    {
        MainLoop loop;
        // The unnamed parameter is kept in the coroutine's frame, so the object is destroyed
        // exactly when the frame is.
        auto body = [&loop](std::shared_ptr<StartsAWaitWhenDestroyed>) -> Task<> {
            co_await NextFrame(loop);
        };
        // Built directly by new: passing a temporary to be copied would run the destructor once
        // too early and fill late before the loop goes, which the next check would report.
        t = body(std::shared_ptr<StartsAWaitWhenDestroyed>(new StartsAWaitWhenDestroyed{late, loop}));
        EXPECT_FALSE(late.has_value());
    }  // the loop stops t; its frame's destructor starts a wait on the closing loop
    ASSERT_TRUE(late.has_value());
    EXPECT_TRUE(late->IsCanceled());
    EXPECT_TRUE(t.IsCanceled());
}

TEST(WaitLifetime, AWaitOutlivingItsLoopCanStillBeDroppedAndANewLoopWorks) {
    Task<> orphan;
    {
        MainLoop first;
        // Held directly, with no coroutine awaiting it, so the task itself has to show the
        // cancellation after its loop has gone.
        orphan = Delay(100, first);
    }
    EXPECT_TRUE(orphan.IsCanceled());
    // Destroys the old wait now that its loop no longer exists; withdrawing it must not reach back
    // into that loop.
    orphan = Task<>();
    MainLoop second;  // may reuse the first one's address
    bool fired = false;
    auto body = [&]() -> Task<> {
        co_await Delay(100, second);
        fired = true;
    };
    Task<> t = body();
    // A single 0.1 s frame, just enough for the 100 ms deadline on a clock that started at 0.
    second.RunFor(0.1, 0.1f);
    EXPECT_TRUE(fired);
}

TEST(WaitLifetime, FreeWaitsUseTheCurrentLoopAndNeedOne) {
    // Runs on a fresh thread on which no MainLoop has been created, so there is no current loop to
    // fall back on and the call itself throws.
    std::thread([] { EXPECT_THROW(Delay(1).Forget(), std::logic_error); }).join();
    MainLoop loop;
    bool fired = false;
    auto body = [&]() -> Task<> {
        // With no loop argument, the wait goes to the MainLoop created above on this thread.
        co_await NextFrame();
        fired = true;
    };
    Task<> t = body();
    loop.Step(0.1f);
    EXPECT_TRUE(fired);
}

}  // namespace
}  // namespace platform::async::testing

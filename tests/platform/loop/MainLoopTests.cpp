/*
 * Drives a MainLoop by hand, one Step or a short run of frames at a time, and checks what the
 * frame promises to the code hooked into it. Handlers registered for a phase, callbacks posted
 * from outside and errors thrown on the way append to local lists, so both the order and the
 * number of calls can be compared exactly. Step takes the frame's real length in seconds; RunFor
 * and RunUntil repeat it until the time is used up or a predicate holds. The handlers capture
 * locals by reference, so those locals have to outlive the last step of their test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/MainLoop.h"

using platform::loop::MainLoop;
using platform::loop::Phase;

namespace platform::loop::testing {

TEST(MainLoopFrame, RunsThePhasesInFrameOrderWithPostedCallbacksBeforeContinuations) {
    MainLoop loop;
    std::vector<std::string> seen;
    // Added out of order on purpose: the frame order decides, not the order of registration.
    for (Phase p : {Phase::EndOfFrame, Phase::LateUpdate, Phase::EndOfUpdate, Phase::Continuations,
                    Phase::Update, Phase::FixedUpdate, Phase::Input}) {
        loop.Add(p, [&seen, p] { seen.emplace_back(platform::loop::PhaseName(p)); });
    }
    // Posted last of all, after even the Continuations handler was added, yet expected ahead of
    // it: the loop drains posted callbacks before it calls that phase's handlers.
    loop.Post([&] { seen.emplace_back("posted"); });
    // The step is 0.02 s because that fills exactly one fixed step. A shorter frame could pass
    // without FixedUpdate, and a longer one could list it twice.
    loop.Step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Input", "FixedUpdate", "Update", "posted", "Continuations",
                                              "EndOfUpdate", "LateUpdate", "EndOfFrame"}));
}

struct FixedStepCase {
    float dt;
    double seconds;
    int expectedFixedSteps;
};

class MainLoopFixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

// Fixed steps follow the game time that has built up, not the number of frames. At 1/120 s, 120
// frames share 50 fixed steps, so many frames have none; at 0.1 s, 20 frames run five each and
// reach 100 in 2 seconds.
TEST_P(MainLoopFixedSteps, TakesOneFixedStepPerFiftiethOfGameSecond) {
    const auto c = GetParam();
    MainLoop loop;
    int fixed = 0;
    loop.Add(Phase::FixedUpdate, [&] {
        ++fixed;
        // Inside FixedUpdate, DeltaTime answers the fixed step of 0.02 s whatever length of frame
        // was passed in.
        EXPECT_FLOAT_EQ(loop.DeltaTime(), 0.02f);
    });
    loop.RunFor(c.seconds, c.dt);
    EXPECT_EQ(fixed, c.expectedFixedSteps);
}

INSTANTIATE_TEST_SUITE_P(StepSizes, MainLoopFixedSteps,
                         ::testing::Values(FixedStepCase{1.0f / 120.0f, 1.0, 50},
                                           FixedStepCase{1.0f / 60.0f, 1.0, 50},
                                           FixedStepCase{0.02f, 1.0, 50}, FixedStepCase{0.05f, 1.0, 50},
                                           FixedStepCase{0.1f, 2.0, 100}),
                         [](const auto& info) { return "Step" + std::to_string(info.index); });

TEST(MainLoopClocks, TimeScaleZeroFreezesGameTimeAndDeltaButNotRealTime) {
    MainLoop loop;
    int fixed = 0;
    loop.Add(Phase::FixedUpdate, [&] { ++fixed; });
    loop.RunFor(0.5, 0.1f);
    EXPECT_NEAR(loop.GameTime(), 0.5, 1e-6);

    loop.SetTimeScale(0.0f);
    // The count so far is the baseline: the check below asks for no further fixed steps, not for a
    // particular number.
    const int fixedBefore = fixed;
    // Starts at a value no frame delta takes, so reading 0 later proves that Update handlers still
    // run while game time is frozen.
    float deltaSeen = -1.0f;
    loop.Add(Phase::Update, [&] { deltaSeen = loop.DeltaTime(); });
    // The run ends although game time stands still, so RunFor measures real time: 0.5 + 1.0 gives
    // the 1.5 expected below.
    loop.RunFor(1.0, 0.1f);
    EXPECT_NEAR(loop.GameTime(), 0.5, 1e-6);
    EXPECT_NEAR(loop.RealTime(), 1.5, 1e-6);
    EXPECT_EQ(deltaSeen, 0.0f);
    EXPECT_FLOAT_EQ(loop.UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(fixed, fixedBefore);

    loop.SetTimeScale(2.0f);
    // A real 0.1 s at scale 2 is 0.2 s of game time, which moves the clock from 0.5 to 0.7.
    loop.Step(0.1f);
    EXPECT_NEAR(loop.GameTime(), 0.7, 1e-6);
    EXPECT_FLOAT_EQ(deltaSeen, 0.2f);
}

TEST(MainLoopHandlers, AddedDuringAPhaseRunFromTheNextFrameAndRemovedOnesStopAtOnce) {
    MainLoop loop;
    std::vector<std::string> seen;
    platform::loop::PhaseHandle second;
    platform::loop::PhaseHandle self;
    bool added = false;
    // The handler reads both handles through references, and they are filled in only after Add
    // returns. That works because no handler runs before the first Step.
    self = loop.Add(Phase::Update, [&] {
        seen.emplace_back("first");
        loop.Remove(second);  // a later handler of the same phase, removed before it runs
        if (!added) {
            added = true;
            loop.Add(Phase::Update, [&] { seen.emplace_back("late"); });
        }
        loop.Remove(self);  // and itself
    });
    second = loop.Add(Phase::Update, [&] { seen.emplace_back("second"); });
    loop.Step(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    loop.Step(0.01f);
    // The list was not cleared, so its single "first" shows that the handler which removed itself
    // did not run again, while "late" had its first turn in this frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(MainLoopHandlers, RunByOrderValueThenByAdditionAlsoWhenAddedDuringTheirPhase) {
    using platform::loop::HandlerOrder;
    MainLoop loop;
    std::vector<std::string> seen;
    // The name is copied into the returned lambda, since the argument is a temporary that is gone
    // by the time the loop calls it; only the list is held by reference.
    auto note = [&](const std::string& name) { return [&seen, name] { seen.push_back(name); }; };
    loop.Add(Phase::Update, note("tick"), HandlerOrder::ContainerTicks);
    loop.Add(Phase::Update, note("early"), -5);
    loop.Add(Phase::Update, note("behaviours"));  // the default order
    loop.Add(Phase::Update, note("behaviours 2"), HandlerOrder::Behaviours);
    bool added = false;
    loop.Add(
        Phase::Update,
        [&] {
            seen.emplace_back("adder");
            if (added) return;
            added = true;
            loop.Add(Phase::Update, note("added first"), -10);  // not in this walk
            platform::loop::PhaseHandle gone = loop.Add(Phase::Update, note("gone"), 1);
            loop.Remove(gone);  // withdrawn before it was ever placed
        },
        HandlerOrder::ContainerTicks + 1);
    loop.Step(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"early", "behaviours", "behaviours 2", "tick", "adder"}));
    seen.clear();
    loop.Step(0.01f);
    // In the second frame the new handler has its sorted place: -10 puts it ahead of "early" at
    // -5. "gone" appears in neither frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"added first", "early", "behaviours", "behaviours 2", "tick",
                                              "adder"}));
}

TEST(MainLoopErrors, ObserversSeeEveryErrorWhateverTheSinkUntilRemoved) {
    MainLoop loop;
    std::vector<std::string> sunk, observed;
    // With a sink set, each error goes to it as well as to the observers; the two lists are
    // compared separately below.
    loop.SetErrorSink([&](const platform::loop::UnhandledError& e) { sunk.push_back(e.context); });
    const auto id = loop.AddErrorObserver(
        [&](const platform::loop::UnhandledError& e) { observed.push_back(e.context + ": " + e.message); });
    EXPECT_NE(id, 0u);
    // An observer that throws must not keep the error from the others, nor be reported as an error
    // itself: neither list below has an entry for "observer".
    loop.AddErrorObserver(
        [](const platform::loop::UnhandledError&) { throw std::runtime_error("observer"); });
    loop.Add(Phase::Update, [] { throw std::runtime_error("boom"); });
    // An error can also be handed in from outside a frame, with the caller's own context text in
    // place of the phase name.
    loop.ReportUnhandled(std::make_exception_ptr(std::runtime_error("lost")), "task");
    loop.Step(0.01f);
    EXPECT_EQ(sunk, (std::vector<std::string>{"task", "Update handler"}));
    EXPECT_EQ(observed, (std::vector<std::string>{"task: lost", "Update handler: boom"}));
    loop.RemoveErrorObserver(id);
    loop.Step(0.01f);
    // The throwing handler stays registered, so the second step reports it again: three errors for
    // the sink, still two for the removed observer.
    EXPECT_EQ(sunk.size(), 3u);
    EXPECT_EQ(observed.size(), 2u);
}

TEST(MainLoopErrors, AThrowingHandlerIsReportedAndTheFrameGoesOn) {
    MainLoop loop;
    bool lateRan = false;
    loop.Add(Phase::Update, [] { throw std::runtime_error("boom"); });
    loop.Add(Phase::LateUpdate, [&] { lateRan = true; });
    loop.Step(0.01f);
    EXPECT_TRUE(lateRan);
    // With no sink set, the loop keeps its errors until they are taken, and taking them empties
    // its list.
    auto errors = loop.TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "boom");
    EXPECT_EQ(errors[0].context, "Update handler");
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

TEST(MainLoopPost, CallbacksPostedFromAnotherThreadRunOnTheLoopThreadInOrder) {
    MainLoop loop;
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            loop.Post([&order, &ranOn, i] {
                order.push_back(i);
                ranOn = std::this_thread::get_id();
            });
    });
    // Joining first means that all 100 posts are queued before the frame starts, so a single step
    // has to run them all.
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs until the loop reaches its continuations phase
    loop.Step(0.01f);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainLoopRun, RunUntilStopsOnTheFirstFrameThePredicateHoldsAndReportsTimeOuts) {
    MainLoop loop;
    int frames = 0;
    loop.Add(Phase::Update, [&] { ++frames; });
    // The predicate is tested often enough that no eighth frame runs once the count is 7.
    EXPECT_TRUE(loop.RunUntil([&] { return frames == 7; }, 10.0, 0.1f));
    EXPECT_EQ(frames, 7);
    // Times out after 0.5 s in frames of 0.1 s, which is five more: 7 + 5 = 12 frames and 1.2 s of
    // real time in all.
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 0.5, 0.1f));
    EXPECT_EQ(frames, 12);
    EXPECT_NEAR(loop.RealTime(), 1.2, 1e-6);
}

TEST(MainLoopCurrent, TheNewestLoopIsCurrentUntilItGoes) {
    MainLoop outer;
    EXPECT_EQ(&MainLoop::Current(), &outer);
    {
        MainLoop inner;
        EXPECT_EQ(&MainLoop::Current(), &inner);
    }
    EXPECT_EQ(&MainLoop::Current(), &outer);
}

TEST(MainLoopCurrent, LoopsDestroyedOutOfOrderNeverLeaveAGoneLoopCurrent) {
    auto first = std::make_unique<MainLoop>();
    auto second = std::make_unique<MainLoop>();
    first.reset();  // not the current one: nothing changes yet
    // TryCurrent answers a pointer and can say that there is no loop, which the reference from
    // Current has no way to express.
    EXPECT_EQ(MainLoop::TryCurrent(), second.get());
    second.reset();  // the loop it fell back to is gone too
    EXPECT_EQ(MainLoop::TryCurrent(), nullptr);
}

}  // namespace platform::loop::testing

/*
 * Checks three small parts used by the SDK classes: scripted outcomes looked up by call name, a
 * log that turns calls into text, and a queue that runs callbacks later from the main loop. The
 * queue tests step the loop at a fixed frame length and look at when, how often and in what order
 * callbacks run. The last ones cover a callback that throws, a queue destroyed from its own
 * callback and a loop that goes away before its queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

TEST(OutcomeScript, QueuedOutcomesComeFirstOldestFirstThenTheDefaultEveryTime) {
    OutcomeScript script;
    // The default is set before anything is queued, and the queued outcomes must still win until
    // they run out.
    script.SetDefault("show", Outcome::Cancel());
    script.Queue("show", Outcome::Failure(3, "no fill"));
    script.Queue("show", Outcome::Never());
    script.Queue("other", Outcome::Deferred());

    // Peek leaves the outcome in the queue, so the Next that follows returns the same failure.
    EXPECT_EQ(script.Peek("show"), Outcome::Failure(3, "no fill"));
    EXPECT_EQ(script.Next("show"), Outcome::Failure(3, "no fill"));
    EXPECT_EQ(script.Next("show"), Outcome::Never());
    EXPECT_EQ(script.Next("show"), Outcome::Cancel());
    EXPECT_EQ(script.Next("show"), Outcome::Cancel());
    // Queues are per call name: the other call's outcome was not taken by "show".
    EXPECT_EQ(script.Queued("other"), 1u);
    // A name with neither a queue nor a default answers Success.
    EXPECT_EQ(script.Next("unscripted"), Outcome::Success());
    script.Clear();
    EXPECT_EQ(script.Next("other"), Outcome::Success());
}

TEST(CallLog, KeepsCallsInOrderAsReadableLines) {
    CallLog log;
    // Quote escapes the inner quotation mark, so the value k"1 appears in the log as "k\"1". A
    // call recorded without arguments gets empty parentheses.
    log.Record("Ads.Init", "appKey=" + Quote("k\"1"));
    log.Record("Ads.ShowRewardedVideo", "placement=" + Quote("R"));
    log.Record("Ads.Init");
    EXPECT_EQ(log.Text(),
              "Ads.Init(appKey=\"k\\\"1\")\nAds.ShowRewardedVideo(placement=\"R\")\nAds.Init()\n");
    EXPECT_EQ(log.Count("Ads.Init"), 2u);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"Ads.Init", "Ads.ShowRewardedVideo", "Ads.Init"}));
}

class CallbackQueueTest : public ::testing::Test {
protected:
    loop::MainLoop loop;
    // Declared after loop because it is built from it; members are destroyed in reverse, so the
    // queue also goes first.
    CallbackQueue queue{loop};
    std::vector<std::string> ran;
};

TEST_F(CallbackQueueTest, NeverRunsInsideTheCallEvenWithNoDelay) {
    queue.Schedule(DeliveryTiming{0, 0}, [this] { ran.push_back("a"); });
    EXPECT_TRUE(ran.empty());
    loop.Step(Frame);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    loop.RunFrames(5, Frame);
    EXPECT_EQ(ran.size(), 1u) << "a callback ran twice";
}

struct TimingCase {
    DeliveryTiming timing;
    float timeScale;
    // Compared with the loop's FrameCount as seen inside the callback, so 1 means that it ran
    // during the first step.
    int framesUntilRun;  // stepping at 1/60 s
};

class CallbackQueueTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(CallbackQueueTiming, RunsOnceBothFramesAndRealTimeHavePassed) {
    const TimingCase& c = GetParam();
    loop::MainLoop loop;
    loop.SetTimeScale(c.timeScale);
    CallbackQueue queue{loop};
    int runs = 0;
    int frameOfRun = -1;
    queue.Schedule(c.timing, [&] {
        ++runs;
        frameOfRun = static_cast<int>(loop.FrameCount());
    });
    // Ten frames past the due one, so that a second run would be noticed.
    loop.RunFrames(c.framesUntilRun + 10, Frame);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(frameOfRun, c.framesUntilRun);
}

// The later of the two limits decides. In {10, 16} one frame of about 16.7 ms already covers the
// time, but ten frames are still required. In {1, 100} five frames give only about 83 ms.
INSTANTIATE_TEST_SUITE_P(Timings, CallbackQueueTiming,
                         ::testing::Values(TimingCase{{1, 0}, 1.0f, 1}, TimingCase{{3, 0}, 1.0f, 3},
                                           // 100 ms at 1/60 s: the sixth frame reaches 0.1 s
                                           TimingCase{{1, 100}, 1.0f, 6},
                                           // real time keeps running while the game is paused
                                           TimingCase{{0, 100}, 0.0f, 6}, TimingCase{{10, 16}, 1.0f, 10}));

TEST_F(CallbackQueueTest, RunsDueCallbacksInSchedulingOrderAndChainsWaitForALaterWalk) {
    // The chained callback has no delay at all, yet it must wait for the next step because it was
    // added while the due callbacks were being run.
    queue.Schedule(DeliveryTiming{1, 0}, [this] {
        ran.push_back("first");
        queue.Schedule(DeliveryTiming{0, 0}, [this] { ran.push_back("chained"); });
    });
    queue.Schedule(DeliveryTiming{1, 0}, [this] { ran.push_back("second"); });
    loop.Step(Frame);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    loop.Step(Frame);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "chained"}));
}

TEST_F(CallbackQueueTest, AThrowingCallbackIsReportedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    loop.SetErrorSink([&](const loop::UnhandledError& e) { errors.push_back(e.context + ": " + e.message); });
    // The throwing callback is scheduled first, so "after" can only run if the exception is caught
    // around the single callback and not around the whole walk.
    queue.Schedule(DeliveryTiming{0, 0}, [] { throw std::runtime_error("listener broke"); });
    queue.Schedule(DeliveryTiming{0, 0}, [this] { ran.push_back("after"); });
    loop.Step(Frame);
    EXPECT_EQ(errors, std::vector<std::string>{"sdk callback: listener broke"});
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

TEST(CallbackQueueLifetime, DestroyingTheQueueFromItsOwnCallbackSkipsTheRest) {
    loop::MainLoop loop;
    auto queue = std::make_unique<CallbackQueue>(loop);
    int later = 0;
    // The queue is destroyed while it is running this callback. The second callback is due in the
    // same step and must be skipped, so the walk may not touch the queue's members after the
    // reset.
    queue->Schedule(DeliveryTiming{0, 0}, [&] { queue.reset(); });
    queue->Schedule(DeliveryTiming{0, 0}, [&] { ++later; });
    loop.RunFrames(3, Frame);
    EXPECT_EQ(queue, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(CallbackQueueLifetime, AQueueThatOutlivesItsLoopIsHarmless) {
    auto loop = std::make_unique<loop::MainLoop>();
    CallbackQueue queue{*loop};
    queue.Schedule(DeliveryTiming{1, 0}, [] { FAIL() << "ran after its loop was gone"; });
    loop.reset();
    queue.Schedule(DeliveryTiming{0, 0}, [] { FAIL() << "scheduled on a gone loop"; });
    // The two Schedule calls, one on each side of loop.reset(), must leave one pending callback in
    // total, and neither may run.
    EXPECT_EQ(queue.Pending(), 1u);
}

}  // namespace
}  // namespace platform::sdk::testing

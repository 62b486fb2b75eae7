#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"

namespace platform::async::testing {
namespace {

using loop::MainLoop;
using loop::Phase;
using testing::Contexts;
using ::testing::ElementsAre;

// A routine as an engine component writes one: a loop of waits that pass no token.
Task<> Ticker(std::function<Task<>()> wait, int& ticks, bool& cleanedUp) {
    struct OnExit {
        bool& flag;
        ~OnExit() { flag = true; }
    } onExit{cleanedUp};
    for (;;) {
        try {
            co_await wait();
        } catch (...) {
            // A routine that swallows everything must still end when stopped.
        }
        ++ticks;
    }
}

struct WaitKindCase {
    const char* name;
    std::function<Task<>(MainLoop&)> wait;
};

class RoutineStoppedInAWait : public ::testing::TestWithParam<WaitKindCase> {};

TEST_P(RoutineStoppedInAWait, NeverResumesAndReportsNothing) {
    MainLoop loop;
    RoutineOwner owner;
    int ticks = 0;
    bool cleanedUp = false;
    const auto& make = GetParam().wait;
    RoutineHandle h = owner.Start(Ticker([&] { return make(loop); }, ticks, cleanedUp));
    loop.RunFrames(3, 0.1f);
    const int before = ticks;
    EXPECT_GT(before, 0);
    EXPECT_TRUE(owner.IsRunning(h));
    EXPECT_TRUE(owner.Stop(h));
    EXPECT_TRUE(cleanedUp);  // the frame's locals are destroyed at once
    EXPECT_FALSE(owner.IsRunning(h));
    EXPECT_FALSE(owner.Stop(h));
    loop.RunFrames(10, 0.1f);
    EXPECT_EQ(ticks, before);
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineStoppedInAWait,
    ::testing::Values(WaitKindCase{"Delay", [](MainLoop& l) { return Delay(100, l); }},
                      WaitKindCase{"DelayGame", [](MainLoop& l) { return DelayGame(100, l); }},
                      WaitKindCase{"WaitForSeconds", [](MainLoop& l) { return WaitForSeconds(0.1f, l); }},
                      WaitKindCase{"NextFrame", [](MainLoop& l) { return NextFrame(l); }},
                      WaitKindCase{"WaitUntil",
                                   [](MainLoop& l) {
                                       return WaitUntil(
                                           [&l, f = l.FrameCount()] { return l.FrameCount() > f; }, l);
                                   }},
                      WaitKindCase{"EndOfUpdate", [](MainLoop& l) { return EndOfUpdate(l); }},
                      WaitKindCase{"EndOfFrame", [](MainLoop& l) { return EndOfFrame(l); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoutineOwner, StopAllAndTheDestructorEndEveryRoutineIncludingNestedTasks) {
    MainLoop loop;
    int ticks = 0;
    std::vector<std::string> log;
    auto nested = [&]() -> Task<> {
        co_await WaitForSeconds(0.5f, loop);
        log.push_back("nested resumed");
    };
    auto outer = [&]() -> Task<> {
        co_await nested();
        log.push_back("outer resumed");
    };
    bool cleaned[3] = {};
    {
        RoutineOwner owner;
        owner.Start(Ticker([&] { return NextFrame(loop); }, ticks, cleaned[0]));
        owner.Start(outer());
        RoutineOwner other;
        other.Start(Ticker([&] { return NextFrame(loop); }, ticks, cleaned[1]));
        loop.RunFrames(2, 0.1f);
        EXPECT_EQ(owner.RunningCount(), 2u);
        owner.StopAll();
        EXPECT_EQ(owner.RunningCount(), 0u);
        EXPECT_TRUE(cleaned[0]);
        EXPECT_FALSE(cleaned[1]);  // another owner's routine runs on
        owner.Start(Ticker([&] { return NextFrame(loop); }, ticks, cleaned[2]));
    }  // the destructors stop the rest
    EXPECT_TRUE(cleaned[1] && cleaned[2]);
    const int before = ticks;
    loop.RunFrames(10, 0.1f);
    EXPECT_EQ(ticks, before);
    EXPECT_TRUE(log.empty());
}

TEST(RoutineOwner, ABodyGetsATokenThatIsCancelledAfterItsRoutineStopped) {
    MainLoop loop;
    RoutineOwner owner;
    CancellationToken seen;
    bool catchRan = false;
    RoutineHandle h = owner.Start([&](CancellationToken token) -> Task<> {
        seen = token;
        try {
            co_await Delay(10'000, loop, token);
        } catch (const OperationCanceledException&) {
            catchRan = true;  // must not run: the frame is gone before the token is cancelled
        }
    });
    EXPECT_FALSE(seen.IsCancellationRequested());
    owner.Stop(h);
    EXPECT_TRUE(seen.IsCancellationRequested());
    EXPECT_FALSE(catchRan);
}

TEST(RoutineOwner, ARoutineThatStopsItselfRunsToItsNextAwaitAndEndsThere) {
    MainLoop loop;
    RoutineOwner owner;
    std::vector<std::string> log;
    auto routine = [&]() -> Task<> {
        co_await NextFrame(loop);
        owner.StopAll();  // as when the routine deactivates its own object
        log.push_back("after stop");
        co_await NextFrame(loop);
        log.push_back("never");
    };
    owner.Start(routine());
    loop.RunFrames(5);
    EXPECT_THAT(log, ElementsAre("after stop"));
    EXPECT_EQ(owner.RunningCount(), 0u);
}

TEST(RoutineOwner, ABodyLambdaAndItsCapturesLiveAsLongAsItsRoutine) {
    MainLoop loop;
    RoutineOwner owner;
    struct Capture {
        explicit Capture(bool* g) : gone(g) {}
        ~Capture() { *gone = true; }
        bool* gone;
        int value = 7;
    };
    bool captureGone = false;
    int seen = 0;
    // The coroutine reads its captures through the lambda after every wait, as a component's
    // routine reads `this`.
    owner.Start([&, capture = std::make_shared<Capture>(&captureGone)](CancellationToken) -> Task<> {
        co_await NextFrame(loop);
        seen = capture->value;
        co_await NextFrame(loop);
    });
    EXPECT_FALSE(captureGone);
    loop.Step(0.1f);
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(captureGone);
    loop.Step(0.1f);
    EXPECT_EQ(owner.RunningCount(), 0u);
    EXPECT_TRUE(captureGone);  // and let go once the routine ended
}

TEST(RoutineOwner, ABodyThatStopsEveryRoutineBeforeItsFirstAwaitEndsThereToo) {
    MainLoop loop;
    RoutineOwner owner;
    std::vector<std::string> log;
    const RoutineHandle h = owner.Start([&](CancellationToken) -> Task<> {
        owner.StopAll();  // as when the body deactivates its own object before it first waits
        log.push_back("after stop");
        co_await NextFrame(loop);
        log.push_back("never");
    });
    loop.RunFrames(5);
    EXPECT_THAT(log, ElementsAre("after stop"));
    EXPECT_FALSE(owner.IsRunning(h));
    EXPECT_EQ(owner.RunningCount(), 0u);
}

TEST(RoutineOwner, AFaultIsReportedAsRoutineButCancellationIsNot) {
    MainLoop loop;
    RoutineOwner owner;
    auto failing = [&]() -> Task<> {
        co_await NextFrame(loop);
        throw testing::Boom();
    };
    auto cancelling = [&]() -> Task<> {
        co_await NextFrame(loop);
        throw OperationCanceledException();
    };
    auto quick = []() -> Task<> { co_return; };
    RoutineHandle f = owner.Start(failing());
    owner.Start(cancelling());
    RoutineHandle q = owner.Start(quick());
    EXPECT_TRUE(q.Valid());
    EXPECT_FALSE(owner.IsRunning(q));  // finished at once: not kept
    EXPECT_FALSE(owner.Start(Task<>()).Valid());
    loop.Step(0.1f);
    EXPECT_THAT(Contexts(loop), ElementsAre("routine"));
    EXPECT_EQ(loop.UnhandledErrors()[0].message, "boom");
    EXPECT_FALSE(owner.IsRunning(f));
    EXPECT_FALSE(owner.Stop(f));
}

}  // namespace
}  // namespace platform::async::testing

namespace platform::async::testing {
namespace {

TEST(RoutineOwner, AFaultHandlerTakesTheFaultInsteadOfTheLoopAndABodyWithoutTokenRunsOnlyWhenStarted) {
    loop::MainLoop loop;
    std::vector<std::string> faults;
    RoutineOwner owner([&](const std::exception_ptr& fault) {
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            faults.push_back(e.what());
        }
    });
    int calls = 0;
    std::function<Task<>()> body = [&]() -> Task<> {
        ++calls;
        co_await NextFrame(loop);
        throw testing::Boom();
    };
    EXPECT_EQ(calls, 0);
    owner.Start(body);
    EXPECT_EQ(calls, 1);
    owner.Start([&]() -> Task<> {
        co_await NextFrame(loop);
        throw OperationCanceledException();  // not a fault
    });
    EXPECT_FALSE(owner.Start(std::function<Task<>()>()).Valid());
    loop.Step(0.1f);
    EXPECT_THAT(faults, ::testing::ElementsAre("boom"));
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

}  // namespace
}  // namespace platform::async::testing

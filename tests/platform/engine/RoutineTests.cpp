// Routines owned by behaviours end with their object; detached tasks do not.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/async/Async.h"

namespace platform::engine::testing {
namespace {

using testing::TestWorld;

// Counts every 0.1 s of game time, for ever.
async::Task<> Ticker(int& ticks) {
    // The loop has no exit of its own, so the count ends when the routine is stopped. The counter
    // is held by reference across each wait and must outlive the coroutine.
    while (true) {
        co_await async::WaitForSeconds(0.1f);
        ++ticks;
    }
}

class Spinner final : public Behaviour {
public:
    int ticks = 0;
    async::RoutineHandle handle;
    void Start() override {
        // Ticker takes the member by reference as its own parameter, so nothing depends on how
        // long this lambda lives, but the Spinner has to outlive its routine.
        handle = StartRoutine([this] { return Ticker(ticks); });
    }
};

class EngineRoutines : public ::testing::Test {
protected:
    TestWorld w;
};

TEST_F(EngineRoutines, StopWhenTheObjectIsDeactivatedAndStayStopped) {
    Spinner& s = w.Add<Spinner>("spinner");
    // The waits end at about 0.1, 0.2 and so on up to 0.5 s, so 0.55 s gives 5 ticks with half an
    // interval to spare on either side.
    w.RunFor(0.55);
    EXPECT_EQ(s.ticks, 5);
    EXPECT_TRUE(s.IsRoutineRunning(s.handle));

    s.GetGameObject().SetActive(false);
    EXPECT_FALSE(s.IsRoutineRunning(s.handle));
    // The count is still 5 a second later, so reactivation neither resumes the old routine nor
    // runs Start again to make a new one.
    s.GetGameObject().SetActive(true);
    w.RunFor(1.0);
    EXPECT_EQ(s.ticks, 5) << "a stopped routine never resumes";
    EXPECT_TRUE(w.Loop().UnhandledErrors().empty()) << "stopping is not an error";
}

// 0.25 s gives 2 ticks; 0.3 s more with the behaviour disabled brings the time to 0.55 s and the
// count to 5. Then the parent goes inactive, and the child's routine stops although the child
// itself was not switched off.
TEST_F(EngineRoutines, StopWhenTheParentIsDeactivatedButNotWhenOnlyTheBehaviourIsDisabled) {
    GameObject& parent = w.Create("parent");
    Spinner& s = w.Add<Spinner>("spinner", &parent.GetTransform());
    w.RunFor(0.25);
    s.SetEnabled(false);
    w.RunFor(0.3);
    EXPECT_EQ(s.ticks, 5) << "a disabled behaviour's routines go on";
    parent.SetActive(false);
    w.RunFor(0.3);
    EXPECT_EQ(s.ticks, 5);
}

TEST_F(EngineRoutines, StopAtOnceWhenTheObjectIsDestroyed) {
    Spinner& s = w.Add<Spinner>("spinner");
    w.RunFor(0.25);
    // Copied here because s refers to an object that is gone once the frames below have run.
    const int before = s.ticks;
    w->Destroy(s.GetGameObject());
    EXPECT_EQ(s.RunningRoutineCount(), 0u) << "stopped before the end of the frame";
    w.RunFor(1.0);
    EXPECT_EQ(w->ObjectCount(), 0u);
    EXPECT_GT(before, 0);
}

// A detached task holding a handle to an object: it goes on, and sees the object gone.
async::Task<> Watch(ObjectRef<Spinner> spinner, int& checks, bool& sawGone) {
    // The coroutine holds its own ObjectRef, but checks and sawGone are the caller's locals, so
    // the task has to reach co_return before the caller returns.
    while (true) {
        co_await async::WaitForSeconds(0.1f);
        ++checks;
        if (!spinner) {
            sawGone = true;
            co_return;
        }
    }
}

TEST_F(EngineRoutines, DetachedTasksOutliveObjectsAndSeeThemGone) {
    Spinner& s = w.Add<Spinner>("spinner");
    int checks = 0;
    bool sawGone = false;
    // The checks fall at about 0.1, 0.2 and 0.3 s. The object goes at 0.25 s, so the third check
    // finds the reference empty and ends the task.
    Watch(ObjectRef<Spinner>(s), checks, sawGone).Forget();
    w.RunFor(0.25);
    w->Destroy(s.GetGameObject());
    w.RunFor(0.5);
    EXPECT_TRUE(sawGone);
    EXPECT_GE(checks, 3);
}

async::Task<> Body(int& steps) {
    while (true) {
        co_await async::NextFrame();
        ++steps;
    }
}

TEST_F(EngineRoutines, ABodyGetsATokenCancelledWhenItsRoutineStops) {
    Spinner& s = w.Add<Spinner>("host");
    int steps = 0;
    async::CancellationToken seen;
    const auto handle = s.StartRoutine([&](async::CancellationToken token) {
        seen = std::move(token);  // for work outside the routine's frame (a worker job, a request)
        return Body(steps);
    });
    // Body waits before it counts, so starting it adds nothing and 3 frames give 3 steps.
    w.Step(3);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(s.StopRoutine(handle));
    EXPECT_TRUE(seen.IsCancellationRequested());
    w.Step(3);
    EXPECT_EQ(steps, 3);
}

// Counts its steps from the very first statement, before any wait.
async::Task<> Counted(int& steps) {
    ++steps;
    while (true) {
        co_await async::NextFrame();
        ++steps;
    }
}

TEST_F(EngineRoutines, ARefusedRoutineRunsNoneOfItsBodyWithOrWithoutAToken) {
    GameObject& go = w.Create("off");
    go.SetActive(false);
    Spinner& s = go.AddComponent<Spinner>();
    int steps = 0;
    // Both forms of StartRoutine are refused, and each refusal logs one error, hence the 2
    // expected below.
    const auto plain = s.StartRoutine([&] { return Counted(steps); });
    const auto withToken = s.StartRoutine([&](const async::CancellationToken&) { return Counted(steps); });
    EXPECT_FALSE(plain.Valid());
    EXPECT_FALSE(withToken.Valid());
    EXPECT_EQ(steps, 0) << "not even the code before the first wait";
    EXPECT_EQ(w.Log().Count(EngineLog::Level::Error), 2u);
    EXPECT_TRUE(w.Log().Contains("Routine couldn't be started because the game object 'off' is inactive",
                                 EngineLog::Level::Error));
    // The Spinner's own Start counts into ticks, so steps can grow here only if a refused body
    // were run late.
    go.SetActive(true);
    w.RunFor(0.5);
    EXPECT_EQ(steps, 0);

    const auto accepted = s.StartRoutine([&] { return Counted(steps); });
    EXPECT_TRUE(accepted.Valid());
    EXPECT_EQ(steps, 1) << "an accepted body runs at once to its first wait";
}

TEST_F(EngineRoutines, ARefusedRoutineOnADestroyedObjectRunsNoneOfItsBody) {
    Spinner& s = w.Add<Spinner>("doomed");
    // The object is destroyed but its memory lasts until the frame ends, so s can still be called.
    // It is not touched after the Step below.
    w->Destroy(s.GetGameObject());
    int steps = 0;
    EXPECT_FALSE(s.StartRoutine([&] { return Counted(steps); }).Valid());
    EXPECT_EQ(steps, 0);
    w.Step(2);
}

class Faulty final : public Behaviour {
public:
    void Start() override {
        // The lambda captures nothing: captures live in the lambda object, not in the coroutine,
        // and would be gone when the routine resumes.
        StartRoutine([]() -> async::Task<> {
            co_await async::NextFrame();
            throw std::runtime_error("the routine broke");
        });
    }
};

TEST_F(EngineRoutines, AFaultEndingARoutineReachesTheEngineLogAndTheLoopSinkOnce) {
    w.Add<Faulty>("faulty");
    w.Step(3);
    EXPECT_TRUE(w.Log().Contains("routine of", EngineLog::Level::Error));
    EXPECT_TRUE(w.Log().Contains("'faulty'", EngineLog::Level::Error));
    EXPECT_TRUE(w.Log().Contains("the routine broke", EngineLog::Level::Error));
    EXPECT_EQ(w.Log().Count(EngineLog::Level::Error), 1u);
    const auto errors = w.Loop().TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].context, ::testing::StartsWith("routine"));
    EXPECT_EQ(errors[0].message, "the routine broke");
}

// Waits for the world to forward what reaches the loop's error sink to its engine log (an error
// observer of the loop); until then the fault reaches the sink only.
TEST_F(EngineRoutines, AForgottenTasksFaultReachesTheLoopSinkAndTheEngineLog) {
    auto lost = []() -> async::Task<> {
        co_await async::NextFrame();
        throw std::runtime_error("nobody awaited this");
    };
    lost().Forget();
    w.Step(2);
    const auto errors = w.Loop().TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 1u);
    // A forgotten task is labelled "task", while the fault of a routine owned by a behaviour has a
    // context that starts with "routine".
    EXPECT_EQ(errors[0].context, "task");
    EXPECT_TRUE(w.Log().Contains("nobody awaited this", EngineLog::Level::Error));
    EXPECT_EQ(w.Log().Count(EngineLog::Level::Error), 1u);
}

}  // namespace
}  // namespace platform::engine::testing

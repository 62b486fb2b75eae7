/*
 * Covers how tweens end: by Kill, by Kill(true), with their TweenOwner, through an exception or
 * together with their MainLoop. Setters and callbacks mostly count their calls, so a write or
 * completion after the end shows up as a wrong count. Time advances in fixed steps, which makes
 * the number of writes predictable. Some tests end a tween from inside its own setter or callback,
 * while it is still being updated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwner.h"
#include "platform/tween/TweenRunner.h"

using platform::loop::MainLoop;
using platform::tween::Ease;
using platform::tween::InfiniteLoops;
using platform::tween::LoopType;
using platform::tween::To;
using platform::tween::Tween;
using platform::tween::TweenOwner;
using platform::tween::TweenRunner;

namespace platform::tween::testing {
namespace {

// A scene object with a value that its tweens write; destroying it must stop them.
struct Sign {
    // Setters hold a reference to the Sign, so the owner lives inside it: when the Sign is
    // destroyed, its tweens are killed before they can write to freed memory.
    TweenOwner tweens;
    float height = 0.0f;
    int writes = 0;
};

// Loops forever, so completed stays at zero unless the tween is killed with completion.
Tween Bob(MainLoop& loop, Sign& sign, int& completed) {
    return To(loop, 0.0f, -1.5f, 0.5f,
              [&sign](const float& v) {
                  sign.height = v;
                  ++sign.writes;
              })
        .SetEase(Ease::Linear)
        .SetLoops(InfiniteLoops, LoopType::Yoyo)
        .OnComplete([&completed] { ++completed; })
        .SetOwner(sign.tweens);
}

}  // namespace

TEST(TweenKill, KillStopsWhereItIsAndCompletesNothing) {
    MainLoop loop;
    float value = 0.0f;
    int writes = 0, completed = 0;
    auto t = To(loop, 0.0f, 1.0f, 1.0f,
                [&](const float& v) {
                    value = v;
                    ++writes;
                })
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { ++completed; });
    loop.RunFor(0.5, 0.25f);
    // Two frames of 0.25 have written 0.25 and 0.5; the four frames after this must not move the
    // value or call back.
    t.Kill();
    loop.RunFor(1.0, 0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.IsKilled());
    t.Kill(true);  // already ended: nothing
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(value, 0.5f);
}

TEST(TweenKill, KillWithCompleteWritesTheFinalValueAndCallsBackOnceAtOnce) {
    MainLoop loop;
    float value = 0.0f;
    int completed = 0;
    auto t = To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { value = v; })
                 .SetLoops(2, LoopType::Yoyo)
                 .OnComplete([&] { ++completed; });
    loop.RunFor(0.5, 0.25f);
    // Two yoyo loops run 0 to 1 and back to 0, so the jump to the end gives 0 although the tween
    // was stopped in its first loop.
    t.Kill(true);
    EXPECT_EQ(value, 0.0f) << "an even yoyo ends on its start value";
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsComplete());
    loop.RunFor(2.0, 0.25f);
    EXPECT_EQ(completed, 1);

    // Before its first frame too.
    float other = -1.0f;
    // No frame is run, so the 1.0 can come only from Kill(true) calling the setter itself.
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { other = v; }).Kill(true);
    EXPECT_EQ(other, 1.0f);
}

TEST(TweenKill, TweenMayKillItselfFromItsOwnSetterOrCallback) {
    MainLoop loop;
    int writes = 0, completed = 0;
    // Declared first so that the setter can capture it by reference; the handle is filled in
    // before a frame runs the setter.
    Tween self;
    self = To(loop, 0.0f, 1.0f, 1.0f, [&](const float&) {
               // The second write calls Kill(true), which calls this setter again from within; the
               // count is then 3, so the comparison with 2 fails and the recursion stops.
               if (++writes == 2) self.Kill(true);
           }).OnComplete([&] { ++completed; });
    loop.RunFor(2.0, 0.25f);
    EXPECT_EQ(writes, 3) << "two frames, then the final write from Kill(true)";
    EXPECT_EQ(completed, 1);

    int laterWrites = 0;
    Tween killer;
    killer =
        To(loop, 0.0f, 1.0f, 0.25f, [&](const float&) { ++laterWrites; }).OnComplete([&] { killer.Kill(); });
    loop.RunFor(1.0, 0.25f);
    EXPECT_EQ(laterWrites, 1);
    EXPECT_TRUE(killer.IsComplete()) << "killing a completed tween changes nothing";
}

TEST(TweenOwnership, TweensDieWithTheirOwnerWithoutCompleting) {
    MainLoop loop;
    int completed = 0;
    auto sign = std::make_unique<Sign>();
    auto& writes = sign->writes;
    int lastWrites = 0;
    auto t = Bob(loop, *sign, completed);
    loop.RunFor(1.0, 0.1f);
    EXPECT_GT(sign->writes, 0);
    // Copied while the Sign exists: writes refers to its member and may not be read after reset().
    lastWrites = writes;
    sign.reset();  // the object is destroyed: any later write would touch freed memory
    loop.RunFor(2.0, 0.1f);
    EXPECT_TRUE(t.IsKilled());
    EXPECT_EQ(completed, 0);
    EXPECT_GT(lastWrites, 0);
}

TEST(TweenOwnership, OwnerDestroyedByItsOwnTweensSetterStopsThemSafely) {
    MainLoop loop;
    auto sign = std::make_unique<Sign>();
    int writesAfter = 0, completed = 0;
    bool gone = false;
    // Both setters capture test locals, not members of the Sign, so they could still count once it
    // is gone. The reset runs while this very tween is being updated, and the owner's second tween
    // may be due later in the same frame.
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) {
        if (gone) ++writesAfter;
        if (v > 0.2f) {
            sign.reset();
            gone = true;
        }
    }).SetOwner(sign->tweens);
    To(loop, 0.0f, 1.0f, 1.0f,
       [&](const float&) {
           if (gone) ++writesAfter;
       })
        .SetOwner(sign->tweens)
        .OnComplete([&] { ++completed; });
    loop.RunFor(2.0, 0.1f);
    EXPECT_TRUE(gone);
    EXPECT_EQ(writesAfter, 0) << "the second tween of the same owner must not write in that frame either";
    EXPECT_EQ(completed, 0);
}

TEST(TweenOwnership, KillAllStopsOrCompletesEveryRunningTweenAndTheOwnerStaysUsable) {
    MainLoop loop;
    TweenOwner owner;
    float a = 0.0f, b = 0.0f;
    int completed = 0;
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { a = v; }).SetOwner(owner);
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { b = v; }).SetOwner(owner).OnComplete([&] {
        ++completed;
    });
    loop.RunFor(0.5, 0.25f);
    // Both tweens jump to 1, yet completed is 1 because just the second has a callback.
    owner.KillAll(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completed, 1);

    float c = 0.0f;
    auto t = To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { c = v; }).SetOwner(owner);
    loop.RunFor(0.25, 0.25f);
    // Without completion the value stays where the last frame left it, and the tween counts as
    // killed.
    owner.KillAll();
    const float frozen = c;
    loop.RunFor(1.0, 0.25f);
    EXPECT_EQ(c, frozen);
    EXPECT_TRUE(t.IsKilled());
}

TEST(TweenErrors, ThrowingSetterIsReportedAndKillsOnlyItsOwnTween) {
    MainLoop loop;
    std::vector<std::string> sunk;
    loop.SetErrorSink(
        [&](const platform::loop::UnhandledError& e) { sunk.push_back(e.context + ":" + e.message); });
    int completedBad = 0, goodWrites = 0, completedGood = 0;
    auto bad = To(loop, 0.0f, 1.0f, 1.0f, [](const float&) {
                   throw std::runtime_error("no canvas group");
               }).OnComplete([&] { ++completedBad; });
    auto good = To(loop, 0.0f, 1.0f, 0.5f, [&](const float&) { ++goodWrites; }).OnComplete([&] {
        ++completedGood;
        throw std::runtime_error("callback failed");
    });
    // Four frames: bad throws in the first and is killed, so it reports once. good writes at 0.25
    // and 0.5, then its callback throws, which is reported but leaves the tween complete.
    loop.RunFor(1.0, 0.25f);
    EXPECT_TRUE(bad.IsKilled());
    EXPECT_EQ(completedBad, 0);
    EXPECT_EQ(goodWrites, 2);
    EXPECT_EQ(completedGood, 1);
    EXPECT_TRUE(good.IsComplete());
    EXPECT_EQ(sunk, (std::vector<std::string>{"tween:no canvas group", "tween:callback failed"}));
}

TEST(TweenRunnerLifetime, DestroyingTheLoopDropsItsTweensSilentlyAndANewLoopGetsItsOwnRunner) {
    Tween survivor;
    int completed = 0;
    {
        // The inner scope destroys the loop before the handle, which must then report inactive and
        // ignore Kill(true).
        MainLoop loop;
        survivor = To(loop, 0.0f, 1.0f, 1.0f, [](const float&) {}).OnComplete([&] { ++completed; });
        loop.RunFor(0.5, 0.25f);
    }
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(completed, 0);
    survivor.Kill(true);  // nothing left to complete
    EXPECT_EQ(completed, 0);

    MainLoop next;
    float v = 0.0f;
    To(next, 0.0f, 1.0f, 0.25f, [&](const float& x) { v = x; });
    // The handle was dropped at once, yet the tween is counted: the runner keeps it until it ends.
    EXPECT_EQ(TweenRunner::For(next).Count(), 1u);
    next.Step(0.25f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(TweenRunner::For(next).Count(), 0u) << "ended tweens are dropped at the end of the frame";
}

}  // namespace platform::tween::testing

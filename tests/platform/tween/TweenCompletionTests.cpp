/*
 * Follows tweens through their Completion() task: a coroutine awaits it and logs the frame in
 * which it resumed or was cancelled. Frames are advanced by hand on a MainLoop, so the frame
 * numbers in the log are exact. The same mechanism then serves window transitions, where a slide
 * and a fade run side by side and the fade alone decides when the returned task ends.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/loop/MainLoop.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwner.h"

using platform::async::OperationCanceledException;
using platform::async::Task;
using platform::loop::MainLoop;
using platform::tween::Clock;
using platform::tween::Ease;
using platform::tween::InfiniteLoops;
using platform::tween::To;
using platform::tween::Tween;
using platform::tween::TweenOwner;

namespace platform::tween::testing {
namespace {

using Log = std::vector<std::string>;

// The tween handle is taken by value, so it lives in the coroutine frame; log and loop are
// references and must outlive the wait. The body starts at the call, without anyone awaiting the
// returned task.
Task<> AwaitTween(Tween tween, Log& log, const MainLoop& loop) {
    try {
        co_await tween.Completion();
        log.push_back("resumed@" + std::to_string(loop.FrameCount()));
    } catch (const OperationCanceledException&) {
        log.push_back("cancelled@" + std::to_string(loop.FrameCount()));
    }
}

// The window transitions: slide over the whole duration and fade the canvas group; the returned
// task completes when the fade ends.
struct Window {
    glm::vec2 position{0.0f, -2000.0f};
    float alpha = 0.0f;
};

Task<> FadeIn(MainLoop& loop, Window& w, glm::vec2 from, glm::vec2 to, float duration) {
    w.alpha = 0.0f;
    w.position = from;
    // The slide's handle is dropped and nothing waits for it; the tween keeps running in the loop
    // and writes to w, so w must outlive the slide as well as the fade.
    To(loop, from, to, duration, [&w](const glm::vec2& p) { w.position = p; })
        .SetEase(Ease::OutSine)
        .SetClock(Clock::Real);
    co_await To(loop, 0.0f, 1.0f, duration, [&w](const float& a) { w.alpha = a; })
        .SetEase(Ease::Linear)
        .SetClock(Clock::Real)
        .Completion();
}

Task<> FadeOut(MainLoop& loop, Window& w, glm::vec2 from, glm::vec2 to, float duration) {
    w.alpha = 1.0f;
    w.position = from;
    To(loop, from, to, duration, [&w](const glm::vec2& p) { w.position = p; })
        .SetEase(Ease::InCirc)
        .SetClock(Clock::Real);
    // With a duration of 0.5 the fade takes 0.25, so the task completes while the slide still has
    // half its time to go.
    co_await To(loop, 1.0f, 0.0f, duration * 0.5f, [&w](const float& a) { w.alpha = a; })
        .SetEase(Ease::Linear)
        .SetClock(Clock::Real)
        .Completion();
}

}  // namespace

TEST(TweenCompletion, AwaiterResumesInTheFrameTheTweenEndsAfterItsCallbackWithTheEndValueWritten) {
    MainLoop loop;
    Log log;
    float value = 0.0f;
    auto t = To(loop, 0.0f, 1.0f, 0.5f, [&](const float& v) { value = v; }).OnComplete([&] {
        log.push_back("callback@" + std::to_string(loop.FrameCount()));
    });
    auto awaiting = AwaitTween(t, log, loop);
    // Four frames reach 0.4 of 0.5 seconds; the fifth ends the tween, and the sixth shows that
    // nothing is logged twice.
    loop.RunFrames(4, 0.1f);
    EXPECT_FALSE(awaiting.IsCompleted());
    loop.RunFrames(2, 0.1f);
    EXPECT_TRUE(awaiting.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"callback@5", "resumed@5"}));
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(t.Completion().IsCompletedSuccessfully()) << "asked after the end: already done";
}

TEST(TweenCompletion, KilledTweenCancelsItsCompletionAndKillWithCompleteCompletesIt) {
    MainLoop loop;
    Log log;
    auto killed = To(loop, 0.0f, 1.0f, 1.0f, [](const float&) {});
    auto completed = To(loop, 0.0f, 1.0f, 1.0f, [](const float&) {}).SetLoops(InfiniteLoops);
    auto a = AwaitTween(killed, log, loop);
    auto b = AwaitTween(completed, log, loop);
    loop.RunFrames(2, 0.1f);
    // Both waits resume inside Kill, with no further frame, so the log follows the order of the
    // calls. Kill(true) completes even a tween that loops forever.
    killed.Kill();
    completed.Kill(true);
    EXPECT_EQ(log, (Log{"cancelled@2", "resumed@2"}));
    EXPECT_TRUE(killed.Completion().IsCanceled());
}

TEST(TweenCompletion, OwnerDestroyedWhileSomeoneAwaitsCancelsTheWait) {
    MainLoop loop;
    Log log;
    auto owner = std::make_unique<TweenOwner>();
    auto t = To(loop, 0.0f, 1.0f, 1.0f, [](const float&) {}).SetOwner(*owner);
    auto awaiting = AwaitTween(t, log, loop);
    loop.RunFrames(3, 0.1f);
    // Destroying the owner resumes the awaiter at once with a cancellation; the ten frames after
    // it must add nothing.
    owner.reset();
    EXPECT_EQ(log, (Log{"cancelled@3"}));
    loop.RunFrames(10, 0.1f);
    EXPECT_EQ(log.size(), 1u);
}

TEST(TweenCompletion, FadeInCompletesWithTheSlideAndFadeOutAtHalfTheDurationWhileTheSlideGoesOn) {
    MainLoop loop;
    loop.SetTimeScale(0.0f);  // a pop-up holds the game: transitions run on real time
    Window w;
    auto in = FadeIn(loop, w, {0.0f, -2000.0f}, {0.0f, 0.0f}, 0.5f);
    EXPECT_EQ(w.alpha, 0.0f);
    loop.RunFor(0.45, 0.05f);
    EXPECT_FALSE(in.IsCompleted());
    EXPECT_LT(w.position.y, 0.0f);
    loop.RunFor(0.05, 0.05f);
    EXPECT_TRUE(in.IsCompletedSuccessfully());
    EXPECT_EQ(w.alpha, 1.0f);
    EXPECT_EQ(w.position, (glm::vec2{0.0f, 0.0f}));

    auto out = FadeOut(loop, w, {0.0f, 0.0f}, {0.0f, -2000.0f}, 0.5f);
    // Half the slide's time has passed, but InCirc starts slowly: 1 - sqrt(0.75) is about 0.134,
    // so y is near -268.
    loop.RunFor(0.25, 0.05f);
    EXPECT_TRUE(out.IsCompletedSuccessfully());
    EXPECT_EQ(w.alpha, 0.0f);
    EXPECT_GT(w.position.y, -2000.0f) << "the slide goes on after the fade";
    loop.RunFor(0.25, 0.05f);
    EXPECT_EQ(w.position, (glm::vec2{0.0f, -2000.0f}));
}

}  // namespace platform::tween::testing

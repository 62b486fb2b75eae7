/*
 * Drives tweens on a MainLoop local to each test, with fixed frame steps, and compares what they
 * write with values worked out by hand. To attaches a tween to the loop, stepping the loop
 * advances it, and its setter hands each value back to the test, often through Writes, which also
 * notes the frame. Setters and completion callbacks capture locals by reference, so the loop must
 * not be stepped once those locals are gone. Ease, delay, clock and loop count are set right after
 * creation, because the tween refuses changes such as a new ease once it has written a value.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/tween/Tween.h"

using platform::loop::MainLoop;
using platform::loop::Phase;
using platform::tween::Clock;
using platform::tween::Ease;
using platform::tween::Evaluate;
using platform::tween::InfiniteLoops;
using platform::tween::LoopType;
using platform::tween::To;
using platform::tween::Tween;

namespace platform::tween::testing {
namespace {

// Every value a float tween wrote, with the frame it was written in.
struct Writes {
    // Held by reference and read at the moment of each write, so the loop must outlive this
    // object.
    const MainLoop& loop;
    std::vector<float> values;
    std::vector<std::uint64_t> frames;
    // The lambda captures this, so the object must stay at its address for as long as a tween can
    // still write. Both vectors grow together, so values[i] was written in frame frames[i].
    auto Setter() {
        return [this](const float& v) {
            values.push_back(v);
            frames.push_back(loop.FrameCount());
        };
    }
};

// The size check is an ASSERT so that expected[i] below stays in range when the counts differ. It
// leaves this helper only; the calling test carries on with its next line.
void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "write " << i;
}

}  // namespace

// One way of cutting a duration into frames, for instance 0.3 s in steps of 0.25 s, which is
// passed in frame 2.
struct EndCase {
    float duration;
    float dt;
    std::uint64_t lastFrame;  // the first frame at or after the end
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EndCase. Without it a failure would show the raw bytes of the parameter.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << "duration " << c.duration << ", dt " << c.dt;
}

class TweenEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TweenEnd, EndsInTheFirstFrameAtOrAfterItsDurationOnExactlyTheEndValue) {
    const auto& c = GetParam();
    MainLoop loop;
    Writes w{loop, {}, {}};
    int completed = 0;
    std::uint64_t completedFrame = 0;
    // -2000 + (0.7 + 2000) * 1 is 0.69995 in floats: the end value must be written, not computed.
    auto t = To(loop, -2000.0f, 0.7f, c.duration, w.Setter()).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
        completedFrame = loop.FrameCount();
    });
    // Five frames more than needed, so that a late write or a second completion would show up in
    // the checks below.
    loop.RunFrames(static_cast<int>(c.lastFrame) + 5, c.dt);
    ASSERT_FALSE(w.values.empty());
    EXPECT_EQ(w.frames.back(), c.lastFrame)
        << "no write after the end, and the end not a frame early or late";
    // Compared exactly on purpose: a tolerance would also accept the computed 0.69995.
    EXPECT_EQ(w.values.back(), 0.7f) << "the final frame writes exactly the end value";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedFrame, c.lastFrame);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(w.values.size(), c.lastFrame) << "one write per frame";
    // The last write is left out because it has to equal 0.7. With a duration of zero there is a
    // single write and this loop checks nothing.
    for (std::size_t i = 0; i + 1 < w.values.size(); ++i)
        EXPECT_LT(w.values[i], 0.7f) << "frame " << i + 1;
}

// The zero duration still takes one frame: it writes its end value and completes in frame 1. Test
// names must be unique and may hold only letters, digits and underscores, so they are built from
// the index, as in Case0, and not from the float values.
INSTANTIATE_TEST_SUITE_P(StepSizes, TweenEnd,
                         ::testing::Values(EndCase{0.5f, 0.1f, 5}, EndCase{0.5f, 1.0f / 60.0f, 30},
                                           // float steps of 0.01 add up to a hair under 1 s
                                           EndCase{1.0f, 0.01f, 100}, EndCase{0.3f, 0.1f, 3},
                                           // 0.25 s frames against 0.3 s: the frame at 0.5 s
                                           EndCase{0.3f, 0.25f, 2}, EndCase{0.0f, 0.1f, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TweenValues, WritesTheEasedValueEachFrameWithOutQuadByDefault) {
    MainLoop loop;
    Writes w{loop, {}, {}};
    // No ease is set here, so the expected values pin the default. Halfway through, OutQuad gives
    // 1 - 0.5 * 0.5 = 0.75, hence 7.5 out of 10.
    To(loop, 0.0f, 10.0f, 1.0f, w.Setter());
    loop.RunFor(1.0, 0.25f);
    ExpectValues(w.values, {10.0f * Evaluate(Ease::OutQuad, 0.25f), 7.5f,
                            10.0f * Evaluate(Ease::OutQuad, 0.75f), 10.0f});
}

TEST(TweenValues, DelayHoldsTheFirstWriteAndTheDurationCountsAfterIt) {
    MainLoop loop;
    Writes w{loop, {}, {}};
    To(loop, 0.0f, 1.0f, 0.5f, w.Setter()).SetEase(Ease::Linear).SetDelay(0.5f);
    // Six frames: frame 1 at 0.25 s falls inside the delay and writes nothing, and frames 5 and 6
    // come after the end and write nothing either.
    loop.RunFor(1.5, 0.25f);
    ExpectValues(w.values, {0.0f, 0.5f, 1.0f});  // at 0.5 s (the delay just over), 0.75 s, 1 s
    EXPECT_EQ(w.frames, (std::vector<std::uint64_t>{2, 3, 4}));
}

TEST(TweenValues, VectorsAndColoursEndExactlyOnTheirEndValue) {
    MainLoop loop;
    glm::vec2 v2{};
    glm::vec3 v3{};
    glm::vec4 colour{};
    const glm::vec3 eulerEnd{0.1f, 359.9f, 0.3f};
    const glm::vec4 hit{0.9f, 0.1f, 0.1f, 0.7f};
    To(loop, glm::vec2{0.3f, -2000.0f}, glm::vec2{0.7f, 0.0f}, 0.5f, [&](const glm::vec2& v) {
        v2 = v;
    }).SetEase(Ease::OutSine);
    To(loop, glm::vec3{10.0f, 20.0f, 30.0f}, eulerEnd, 0.1f, [&](const glm::vec3& v) { v3 = v; });
    To(loop, glm::vec4{0.2f, 0.3f, 0.4f, 0.0f}, hit, 0.1f, [&](const glm::vec4& v) {
        colour = v;
    }).SetEase(Ease::InCirc);
    // Five frames of 0.05 s: the two tweens of 0.1 s are long finished, while the one of 0.5 s is
    // halfway and must lie strictly between its ends.
    loop.RunFor(0.25, 0.05f);
    EXPECT_GT(v2.y, -2000.0f);
    EXPECT_LT(v2.y, 0.0f);
    // Exact comparison of every component, so an end value that was interpolated and came out
    // slightly off would fail.
    EXPECT_EQ(v3, eulerEnd);
    EXPECT_EQ(colour, hit);
    loop.RunFor(0.25, 0.05f);
    EXPECT_EQ(v2, (glm::vec2{0.7f, 0.0f}));
}

TEST(TweenLoops, RestartRunsEveryCycleFromTheStart) {
    MainLoop loop;
    Writes w{loop, {}, {}};
    int completed = 0;
    To(loop, 0.0f, 1.0f, 1.0f, w.Setter()).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completed; });
    // Twelve frames for two cycles of four. The frame at 1 s writes 0 and not 1; the end value
    // appears once, in frame 8, and the last four frames add nothing.
    loop.RunFor(3.0, 0.25f);
    // A frame on the boundary shows the start of the next cycle.
    ExpectValues(w.values, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_EQ(completed, 1);
}

TEST(TweenLoops, YoyoRunsForwardThenBackAndAnEvenCountEndsOnTheStartValue) {
    MainLoop loop;
    Writes w{loop, {}, {}};
    To(loop, 0.0f, 1.0f, 1.0f, w.Setter()).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    loop.RunFor(3.0, 0.25f);
    // The turn at 1 s shows 1 once. Frame 5, at 1.25 s, is a quarter into the way back and writes
    // 0.75.
    ExpectValues(w.values, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f});
    EXPECT_EQ(w.values.back(), 0.0f);
}

TEST(TweenLoops, YoyoPlaysTheCurveBackwardsAndAnOddCountEndsOnTheEndValue) {
    MainLoop loop;
    Writes w{loop, {}, {}};
    To(loop, 0.0f, 1.0f, 1.0f, w.Setter()).SetEase(Ease::InQuad).SetLoops(3, LoopType::Yoyo);
    loop.RunFor(4.0, 0.25f);
    // InQuad is not symmetric, which tells a curve played backwards from one eased anew from the
    // far end. A quarter into the way back the value is Evaluate(0.75) = 0.5625; easing anew from
    // 1 to 0 would give 1 - 0.0625 = 0.9375.
    const float q = Evaluate(Ease::InQuad, 0.25f), h = Evaluate(Ease::InQuad, 0.5f),
                tq = Evaluate(Ease::InQuad, 0.75f);
    ExpectValues(w.values, {q, h, tq, 1.0f, tq, h, q, 0.0f, q, h, tq, 1.0f});
    EXPECT_EQ(w.values.back(), 1.0f);
}

TEST(TweenLoops, EndlessYoyoKeepsGoingBackAndForthUntilKilled) {
    // A pickup bobbing 0.2 units up and down over 3 s, without end.
    MainLoop loop;
    float y = 0.0f;
    int completed = 0;
    auto t = To(loop, 1.0f, 1.2f, 3.0f, [&](const float& v) { y = v; })
                 .SetEase(Ease::Linear)
                 .SetLoops(InfiniteLoops, LoopType::Yoyo)
                 .OnComplete([&] { ++completed; });
    loop.RunFor(30.75, 0.25f);  // cycle 11 (forward), 0.75 s in
    // Ten cycles of 3 s take 30 s, so 0.75 s of the eleventh is a quarter of the way up: 1 + 0.2 *
    // 0.25 = 1.05. The tolerance is wider than elsewhere because many float steps have been added
    // up.
    EXPECT_NEAR(y, 1.05f, 1e-4f);
    loop.RunFor(3.0, 0.25f);  // cycle 12 (backward), 0.75 s in
    EXPECT_NEAR(y, 1.15f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    // Killing stops the writes where they are: the value does not jump to either end, and
    // OnComplete is not called.
    t.Kill();
    const float frozen = y;
    loop.RunFor(1.0, 0.25f);
    EXPECT_EQ(y, frozen);
    EXPECT_EQ(completed, 0);
}

TEST(TweenClocks, GameTweenPausesWithTheTimeScaleAndRealTweenDoesNot) {
    MainLoop loop;
    float game = 0.0f, real = 0.0f;
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { game = v; }).SetEase(Ease::Linear);
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float& v) { real = v; }).SetEase(Ease::Linear).SetClock(Clock::Real);
    loop.RunFor(0.5, 0.1f);
    // Both tweens stand at 0.5 here. In the three frames at scale zero the real one goes on to 0.8
    // while the game one stays put.
    loop.SetTimeScale(0.0f);
    loop.RunFor(0.3, 0.1f);
    EXPECT_NEAR(game, 0.5f, 1e-5f);
    EXPECT_NEAR(real, 0.8f, 1e-5f);
    loop.SetTimeScale(1.0f);
    loop.RunFor(0.5, 0.1f);
    // Five more frames at scale one bring the game tween from 0.5 to its end, so the pause cost it
    // no progress.
    EXPECT_EQ(game, 1.0f);
}

TEST(TweenPhase, AdvancesInUpdateAfterTheHandlersRegisteredBeforeItInCreationOrder) {
    MainLoop loop;
    std::vector<std::string> seen;
    // Added before the tweens, so it has to come first within Update. Moving this line below the
    // To calls would change the expected order.
    loop.Add(Phase::Update, [&] { seen.push_back("behaviours"); });
    To(loop, 0.0f, 1.0f, 1.0f,
       [&](const float&) { seen.push_back("first:" + std::string(PhaseName(loop.CurrentPhase()))); });
    To(loop, 0.0f, 1.0f, 1.0f, [&](const float&) { seen.push_back("second"); });
    loop.Add(Phase::Continuations, [&] { seen.push_back("continuations"); });
    // A single frame, so each entry in the log stands for one call and the order can be read off
    // directly.
    loop.Step(0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"behaviours", "first:Update", "second", "continuations"}));
}

TEST(TweenPhase, TweenStartedFromACompletionCallbackBeginsAtThatMomentAndWritesFromTheNextFrame) {
    // A hit flash: to the hit colour over 0.1 s, then back to rest over 0.05 s.
    MainLoop loop;
    Writes w{loop, {}, {}};
    std::uint64_t restFrame = 0;
    // The inner tween is created while the loop is advancing the outer one in frame 4. It must not
    // write in that same frame, or frame 4 would appear twice in the log. Both tweens share one
    // setter, so the log shows them as one sequence.
    To(loop, 0.0f, 1.0f, 0.1f, w.Setter()).SetEase(Ease::Linear).OnComplete([&] {
        To(loop, 1.0f, 0.0f, 0.05f, w.Setter()).SetEase(Ease::Linear).OnComplete([&] {
            restFrame = loop.FrameCount();
        });
    });
    loop.RunFor(0.5, 0.025f);
    // First tween: frames 1..4 (0.1 s). The second starts at 0.1 s and writes in frames 5 and 6.
    EXPECT_EQ(w.frames, (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6}));
    ExpectValues(w.values, {0.25f, 0.5f, 0.75f, 1.0f, 0.5f, 0.0f});
    EXPECT_EQ(restFrame, 6u);
}

TEST(TweenConfiguration, IsFixedOnceTheFirstValueIsWrittenAndBadSettingsAreRejected) {
    MainLoop loop;
    auto t = To(loop, 0.0f, 1.0f, 1.0f, [](const float&) {});
    // Nothing has been written yet, so every setting is still open, and each call returns the
    // tween so that they can be chained.
    t.SetEase(Ease::InCubic).SetDelay(0.0f).SetClock(Clock::Real).SetLoops(2);
    EXPECT_THROW(t.SetLoops(0), std::invalid_argument);
    EXPECT_THROW(t.SetDelay(-1.0f), std::invalid_argument);
    // With a delay of zero this step writes the first value, and that closes the settings.
    loop.Step(0.1f);
    EXPECT_THROW(t.SetEase(Ease::Linear), std::logic_error);
    EXPECT_THROW(t.SetLoops(3), std::logic_error);
    t.OnComplete([] {});  // still allowed

    EXPECT_THROW(To(loop, 0.0f, 1.0f, -1.0f, [](const float&) {}), std::invalid_argument);
    // The division yields infinity, a duration that no frame could ever reach.
    EXPECT_THROW(To(loop, 0.0f, 1.0f, 1.0f / 0.0f, [](const float&) {}), std::invalid_argument);
    EXPECT_THROW(To(loop, 0.0f, 1.0f, 1.0f, nullptr), std::invalid_argument);
    // To accepts a duration of zero by itself; the combination with endless loops is refused in
    // SetLoops, since cycles without length could never add up to any time.
    EXPECT_THROW(To(loop, 0.0f, 1.0f, 0.0f, [](const float&) {}).SetLoops(InfiniteLoops),
                 std::invalid_argument);

    // A default-constructed handle refers to no tween. Asking for its state and killing it are
    // allowed, but configuring it throws.
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
    EXPECT_THROW(empty.SetEase(Ease::Linear), std::logic_error);
}

}  // namespace platform::tween::testing

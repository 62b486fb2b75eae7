/*
 * Checks how an audio source starts, pauses, loops and ends its clip inside a test world advanced
 * in steps of 0.01 s. Load fetches a clip by running the world until the load is done, Source puts
 * it on a new object, and the tests then play it and let time pass. Results are read in two
 * places: the state of the source itself, and the event log of the world's AudioOutput, which also
 * keeps the values each sound was started with. Play is logged during the call, whereas a clip's
 * end shows up as the world runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine_testkit/TestWorld.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentRegistry.h"

namespace audio = platform::audio;
using platform::engine::AudioClipAsset;
using platform::engine::GameObject;
using platform::engine::testing::TestWorld;

namespace platform::audio::testing {
namespace {

class AudioTest : public ::testing::Test {
protected:
    // The step length sets the precision of the timing checks below: tolerances such as 0.011 and
    // 0.02 are about one and two steps.
    TestWorld world{TestWorld::Options{.contentRoot = AUDIO_FIXTURES, .dt = 0.01f}};

    // EXPECT is used since the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    std::shared_ptr<AudioClipAsset> Load(const std::string& address) {
        auto task = world->Assets().LoadAssetAsync<AudioClipAsset>(address);
        EXPECT_TRUE(world.RunUntilSettled([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A source on an object that is made inactive first, so the clip is in place when it wakes.
    audio::AudioSource& Source(const std::string& name, std::shared_ptr<AudioClipAsset> clip,
                               bool playOnAwake = false) {
        GameObject& object = world.Create(name);
        object.SetActive(false);
        auto& source = object.AddComponent<audio::AudioSource>();
        source.clip = std::move(clip);
        source.playOnAwake = playOnAwake;
        // Waking happens here, so clip and playOnAwake must be set before this line; set
        // afterwards, they would come too late for a start on awake.
        object.SetActive(true);
        return source;
    }

    audio::AudioOutput& Output() { return world->Module<audio::AudioOutput>(); }
};

// The expected end is the length divided by the size of the pitch: 0.2 / 2 = 0.1 s and 0.2 / 0.5 =
// 0.4 s. A pitch of -2 takes as long as 2.
TEST_F(AudioTest, ANonLoopingClipEndsAfterLengthOverPitch) {
    auto click = Load("Sounds/ClickButton");  // 0.2 s
    ASSERT_TRUE(click);
    struct Case {
        float pitch;
        double end;
    };
    for (const Case& c : {Case{1.0f, 0.2}, Case{2.0f, 0.1}, Case{0.5f, 0.4}, Case{-2.0f, 0.1}}) {
        auto& source = Source("Speaker", click);
        source.pitch = c.pitch;
        world.Step();  // started
        source.Play();
        const double start = world.Loop().RealTime();
        ASSERT_TRUE(source.IsPlaying());
        // Looks one and a half steps before the end and then as far after it: for pitch 1, at
        // about 0.185 s and 0.215 s.
        world.RunFor(c.end - 0.015);
        EXPECT_TRUE(source.IsPlaying()) << c.pitch;
        world.RunFor(0.03);
        EXPECT_FALSE(source.IsPlaying()) << c.pitch;
        // The log gathers the ends of all the cases so far, so the last entry belongs to this one.
        auto ends = Output().Events(audio::AudioEventKind::End);
        ASSERT_FALSE(ends.empty());
        EXPECT_NEAR(ends.back().realTime - start, c.end, 0.011) << c.pitch;
        world->Destroy(source.GetGameObject());
        world.Step();
    }
}

TEST_F(AudioTest, PlayIsLoggedWithClipObjectAndTime) {
    auto click = Load("Sounds/ClickButton");
    auto& source = Source("Menu", click);
    source.volume = 0.5f;
    source.panStereo = -0.25f;
    source.priority = 64;
    // Moves the clock away from zero, so a logged time that was never filled in would not pass for
    // the right one.
    world.RunFor(0.5);
    const double now = world.Loop().RealTime();
    source.Play();
    auto plays = Output().Events(audio::AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "ClickButton");
    EXPECT_EQ(plays[0].sourceObject, "Menu");
    EXPECT_EQ(plays[0].sourceInstanceId, source.GetInstanceID());
    // No step lies between reading the clock and Play, so the times must be equal and not just
    // near.
    EXPECT_DOUBLE_EQ(plays[0].realTime, now);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].panStereo, -0.25f);
    EXPECT_EQ(plays[0].priority, 64);
    EXPECT_FALSE(plays[0].muted);
}

TEST_F(AudioTest, LoopingWrapsAndRunsThroughAPausedGame) {
    auto track = Load("Sounds/Loop");  // 2 s
    auto& source = Source("Music", track);
    source.loop = true;
    world.Step();
    source.Play();
    // Stops game time while RunFor goes on, which shows that playback follows real time.
    world.Loop().SetTimeScale(0.0f);
    world.RunFor(5.0);
    EXPECT_TRUE(source.IsPlaying());
    // Five seconds into a two-second loop is two full rounds and one second: 5 - 2 * 2 = 1.
    // Neither wrap logs an End.
    EXPECT_NEAR(source.Time(), 1.0f, 0.02f);
    EXPECT_TRUE(Output().Events(audio::AudioEventKind::End).empty());
}

TEST_F(AudioTest, PauseHoldsThePlaceStopGoesBackToTheStart) {
    auto track = Load("Sounds/Loop");
    auto& source = Source("Music", track);
    world.Step();
    source.Play();
    world.RunFor(0.5);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    const float held = source.Time();
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(source.Time(), held);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    world.RunFor(0.5);
    // 0.5 s before the pause and 0.5 s after it make 1.0; counting the paused second as well would
    // give 2.0, the clip's whole length.
    EXPECT_NEAR(source.Time(), 1.0f, 0.02f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    source.UnPause();  // nothing is paused any more
    EXPECT_FALSE(source.IsPlaying());
    std::vector<std::string> kinds;
    for (const auto& e : Output().Log())
        kinds.push_back(audio::AudioEventName(e.kind));
    // The second UnPause finds nothing paused and leaves no entry.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Play", "Pause", "UnPause", "Stop"}));
}

TEST_F(AudioTest, NoClipPlaysNothingAndFailsNothing) {
    auto& source = Source("Empty", nullptr, /*playOnAwake=*/true);
    world.Step();
    source.Play();
    source.PlayOneShot(nullptr);
    source.Pause();
    source.Stop();
    world.RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());
    // Pause and Stop on a source that plays nothing are not logged either.
    EXPECT_TRUE(Output().Log().empty());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto click = Load("Sounds/ClickButton");
    auto& quiet = Source("Quiet", click, false);
    auto& eager = Source("Eager", click, true);
    EXPECT_FALSE(quiet.IsPlaying());
    // No Step has run yet: activating the object is enough to start the clip.
    EXPECT_TRUE(eager.IsPlaying());
    eager.SetEnabled(false);
    EXPECT_FALSE(eager.IsPlaying());
    eager.SetEnabled(true);  // enabled again: plays again
    EXPECT_TRUE(eager.IsPlaying());
    eager.GetGameObject().SetActive(false);
    EXPECT_FALSE(eager.IsPlaying());
    // Both entries are Eager's, one for each time it was enabled; Quiet would have added a third.
    // The two stops come from disabling the component and from deactivating its object.
    EXPECT_EQ(Output().PlayedClips(), (std::vector<std::string>{"ClickButton", "ClickButton"}));
    EXPECT_EQ(Output().Events(audio::AudioEventKind::Stop).size(), 2u);
}

TEST_F(AudioTest, OneShotsOverlapBesideTheMainVoice) {
    auto click = Load("Sounds/ClickButton");
    auto track = Load("Sounds/Loop");
    auto& source = Source("Gun", track);
    source.mute = true;
    world.Step();
    source.PlayOneShot(click, 0.5f);
    source.PlayOneShot(click);
    // One-shots do not count as playing: the source's own clip was never started, although two
    // shots are sounding.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotCount(), 2u);
    auto shots = Output().Events(audio::AudioEventKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    // A muted source still logs its sounds and marks them as muted.
    EXPECT_TRUE(shots[0].muted);
    // Longer than the 0.2 s click, so both shots have run out.
    world.RunFor(0.25);
    EXPECT_EQ(source.OneShotCount(), 0u);
}

TEST_F(AudioTest, AClipWithoutLengthEndsAtOnceAndOutOfRangeValuesAreClamped) {
    auto silence = Load("Sounds/Silence");
    ASSERT_TRUE(silence);
    EXPECT_EQ(silence->Length(), 0.0f);
    auto& source = Source("S", silence);
    // Each value lies above its range and is logged at the upper limit: volume 4 as 1, pitch 100
    // as 3, priority 1000 as 256.
    source.volume = 4.0f;
    source.pitch = 100.0f;
    source.priority = 1000;
    world.Step();
    source.Play();
    world.Step();
    EXPECT_FALSE(source.IsPlaying());
    auto plays = Output().Events(audio::AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "silence");  // no authored name: the file name
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 3.0f);
    EXPECT_EQ(plays[0].priority, 256);

    // NaN compares false with every bound, so an ordinary clamp would pass it through. It is
    // replaced instead, by silence for the volume and normal speed for the pitch.
    source.volume = std::nanf("");
    source.pitch = std::nanf("");
    source.Play();
    EXPECT_FLOAT_EQ(Output().Log().back().volume, 0.0f);
    EXPECT_FLOAT_EQ(Output().Log().back().pitch, 1.0f);
}

TEST(AudioRegistry, RegistersSourceAndListener) {
    platform::engine::ComponentRegistry registry;
    audio::RegisterAudioComponents(registry);
    const auto* source = registry.Find("AudioSource");
    // Must stop the test on failure, since the pointer is dereferenced below.
    ASSERT_NE(source, nullptr);
    for (const char* field : {"volume", "pitch", "panStereo", "priority", "loop", "mute", "playOnAwake"})
        EXPECT_NE(source->FindField(field), nullptr) << field;
    EXPECT_NE(registry.Find("AudioListener"), nullptr);
}

}  // namespace
}  // namespace platform::audio::testing

// Sound: the audio manager's pools and music source, the audio service's keys and switches over
// the clip libraries, and the button click sound; heard through the null output's log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/Audio/AudioManagerProxy.h"
#include "App/Services/Audio/AudioService.h"
#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/Services/Input/ClickUp.h"
#include "Domain/UseCases/Audio/PlayButtonAudioUseCase.h"
#include "common/LocalSettingsDouble.h"
#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/EngineLog.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Audio;

namespace corvel::testing::app {
namespace {

using platform::audio::AudioEventKind;
using platform::audio::AudioOutput;
using ::testing::ElementsAre;

using Switches = corvel::testing::LocalSettingsDouble;

// Gives every test a world with clip files on disk, catalogue entries for them, the two libraries,
// the manager and the service. Tests of the manager alone use clips made in memory and skip the
// preload; tests that go by key call Preload() first.
class Sound : public ::testing::Test {
protected:
    Sound() : content("corvel-audio") {
        // The manager keeps its instance and mute switches in static state, so what an earlier
        // test left there has to go before a new manager is made.
        AudioManager::ResetForTests();
        // The files are written before the world exists, and the world is then pointed at their
        // folder.
        for (const char* name :
             {"ClickButton", "pickup_ammo", "Circle_of_Death_LOOP", "MenuTheme", "BossTheme"})
            std::ofstream(content / (std::string(name) + ".clip")) << "clip";
        world = std::make_unique<platform::engine::testing::TestWorld>(
            platform::engine::testing::TestWorld::Options{.contentRoot = content.Path()});
        auto& assets = (*world)->Assets();
        for (const char* name :
             {"ClickButton", "pickup_ammo", "Circle_of_Death_LOOP", "MenuTheme", "BossTheme"})
            assets.AddEntry(std::string("Audio/") + name, "AudioClip", std::string(name) + ".clip", name);
        // The libraries list catalogue addresses, while the service is asked by clip name: the
        // entry Audio/pickup_ammo is played with the key pickup_ammo.
        sfx._soundAddresses = {"Audio/ClickButton", "Audio/pickup_ammo", "Audio/Circle_of_Death_LOOP"};
        music._musicAddresses = {"Audio/MenuTheme", "Audio/BossTheme"};
        manager = &world->Add<AudioManager>("Audio");
        // Gives the manager a frame to come up before the service is built on it.
        world->Step();
        service = std::make_unique<AudioService>(sfx, switches, music, *manager, debug, (*world)->Assets());
    }
    // Clears the static state again so that later tests do not see this fixture's manager.
    ~Sound() override { AudioManager::ResetForTests(); }

    // Loading needs frames of the world, so the task is driven until it is done. Until then the
    // keys have no loaded clips behind them.
    void Preload() {
        auto task = service->PreLoadData();
        ASSERT_TRUE(world->RunUntilSettled([&] { return task.IsCompleted(); }));
        task.Result();
    }
    AudioOutput& Output() { return (*world)->Module<AudioOutput>(); }
    // Makes a clip in memory, with no file or catalogue entry, for tests that hand clips straight
    // to the manager.
    static AudioManager::Clip Clip(const std::string& name) {
        return std::make_shared<platform::engine::AudioClipAsset>(name, 2.0f);
    }

    // Members are destroyed from the bottom up: the service goes before the libraries, the
    // switches and the world that owns its manager, and the folder goes last.
    corvel::testing::TempDir content;
    std::unique_ptr<platform::engine::testing::TestWorld> world;
    AudioManager* manager = nullptr;
    SFXAudioLibrary sfx;
    MusicLibrary music;
    Switches switches;
    Debug::DebugService debug;
    std::unique_ptr<AudioService> service;
};

TEST_F(Sound, PooledSourcesAreHandedOutInTurnAndAPoolIsMadeOnce) {
    const auto shot = Clip("shot");
    // A size of 0 falls back to the default of three sources. The later request for seven is
    // ignored because the clip already has its pool.
    manager->LoadFX(shot, 0);
    const auto* pool = manager->Pool(shot);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->Sources().size(), 3u) << "a size below 1 makes the default pool";
    manager->LoadFX(shot, 7);
    EXPECT_EQ(manager->Pool(shot)->Sources().size(), 3u) << "an existing pool is kept";

    std::vector<int> used;
    // Three sources serve four plays, so the turn runs first, second, third and then first again.
    for (int i = 0; i < 4; ++i) {
        manager->PlayFX(shot);
        used.push_back(Output().Events(AudioEventKind::Play).back().sourceInstanceId);
    }
    EXPECT_EQ(used[3], used[0]) << "the fourth play takes over the oldest source";
    EXPECT_NE(used[0], used[1]);
    EXPECT_NE(used[1], used[2]);
}

TEST_F(Sound, MutingEffectsReachesExistingPoolsAndLaterPlays) {
    const auto shot = Clip("shot");
    // Playing a clip that was never loaded makes its pool on the spot, which is why a pool can be
    // looked up below.
    manager->PlayFX(shot);
    manager->SetFXStatus(true);
    for (const auto& source : manager->Pool(shot)->Sources())
        EXPECT_TRUE(source->mute);
    // The switch is applied at two moments: at once to the pools that exist, and at the next play
    // to a pool made afterwards. A fresh pool's sources are therefore no guide to whether effects
    // are muted.
    const auto other = Clip("other");
    manager->LoadFX(other, 3);
    EXPECT_FALSE(manager->Pool(other)->Sources()[0]->mute) << "made unmuted";
    manager->PlayFX(other);
    EXPECT_TRUE(Output().Events(AudioEventKind::Play).back().muted) << "muted when played";
}

TEST_F(Sound, ASecondManagerHandsOverItsTrackAndGoes) {
    const auto theme = Clip("theme");
    // The first manager must already be playing a track, because each case compares the second
    // manager's track with it.
    manager->PlayMusic(theme, 1, 1, 0, 128);
    struct Case {
        const char* name;
        AudioManager::Clip track;
        bool playsAgain;
    };
    const auto boss = Clip("boss");
    // The order counts: theme goes on playing through the first case, boss replaces it in the
    // second, and the empty track of the third stops the music, after which there would be nothing
    // left to compare.
    for (const Case& c : std::vector<Case>{
             {"same track", theme, false}, {"another track", boss, true}, {"no track", nullptr, false}}) {
        SCOPED_TRACE(c.name);
        // Drops the plays recorded so far, so that the count below belongs to this case alone.
        Output().Clear();
        auto& second = world->Create("SecondAudio");
        // The track is set before the world steps, so the newcomer already carries it when it
        // meets the first manager.
        second.AddComponent<AudioManager>()._musicClip = c.track;
        world->Step(2);
        EXPECT_EQ(AudioManager::Instance(), manager);
        EXPECT_EQ((*world)->Find("SecondAudio"), nullptr) << "it destroys its object";
        EXPECT_EQ(Output().Events(AudioEventKind::Play).size(), c.playsAgain ? 1u : 0u);
        if (!c.track) {
            EXPECT_FALSE(manager->MusicSource()->IsPlaying()) << "no track stops the music";
        }
    }
}

// Five plays are asked for and four are heard, as the empty key is passed over in silence. The
// second request for the same track is not swallowed.
TEST_F(Sound, KeysReachTheirClipsAfterThePreload) {
    Preload();
    service->PlaySFX("pickup_ammo");
    service->PlaySFXLoop("Circle_of_Death_LOOP");
    service->PlayMusic("MenuTheme");
    service->PlayMusic("MenuTheme");
    service->PlaySFX("");  // no sound, no error
    EXPECT_THAT(Output().PlayedClips(),
                ElementsAre("pickup_ammo", "Circle_of_Death_LOOP", "MenuTheme", "MenuTheme"))
        << "asking again for a track restarts it";

    world->Step();
    // The key given here belongs to no clip, yet both pools must fall silent. The music has its
    // own source outside the pools and plays on.
    service->StopSFXLoop("anything");
    for (const auto& pool :
         {manager->Pool(sfx.GetClip("pickup_ammo")), manager->Pool(sfx.GetClip("Circle_of_Death_LOOP"))})
        for (const auto& source : pool->Sources())
            EXPECT_FALSE(source->IsPlaying()) << "every effect stops, whatever the key";
    EXPECT_TRUE(manager->MusicSource()->IsPlaying());
}

// A key the libraries do not hold plays nothing and is reported once per key; whoever asked goes
// on, and the music that plays keeps playing.
TEST_F(Sound, AnUnknownKeyPlaysNothingAndIsReportedOncePerKey) {
    // The preload goes through the fixture's service, but it fills the libraries, so the second
    // service below can use them without loading again.
    Preload();
    std::vector<std::string> console;
    (*world)->Log().SetEchoLevel(platform::engine::EngineLog::Level::Warning);
    (*world)->Log().SetConsole(
        [&](platform::engine::EngineLog::Level, const std::string& text) { console.push_back(text); });
    // The fixture's debug service is not tied to the world's log, so this test needs one that is,
    // to be able to count the reports.
    Debug::DebugService reporting((*world)->Log());
    AudioService audio(sfx, switches, music, *manager, reporting, (*world)->Assets());
    audio.PlayMusic("MenuTheme");
    // Nine requests are made with two unknown keys. The effect and the loop share the key
    // NoSuchSound and so share one report, which leaves two reports in all.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(audio.PlaySFX("NoSuchSound"));
        EXPECT_NO_THROW(audio.PlaySFXLoop("NoSuchSound"));
        EXPECT_NO_THROW(audio.PlayMusic("NoSuchTrack"));
    }
    audio.PlaySFX("pickup_ammo");
    EXPECT_THAT(Output().PlayedClips(), ElementsAre("MenuTheme", "pickup_ammo"));
    EXPECT_TRUE(manager->MusicSource()->IsPlaying());
    EXPECT_THAT(console, ElementsAre("No sound is named \"NoSuchSound\": nothing is played",
                                     "No sound is named \"NoSuchTrack\": nothing is played"));
    EXPECT_EQ((*world)->Log().Count(platform::engine::EngineLog::Level::Error), 2u)
        << "reported once per key";
}

// The stored switch means that sound is on, the manager's flag that it is muted. Passing false
// therefore stores false and mutes, in spite of the method's name.
TEST_F(Sound, TheSwitchesAreStoredAndAppliedAsMutesOfTheOppositeSense) {
    Preload();
    service->MuteMusic(false);
    EXPECT_FALSE(switches.music);
    EXPECT_TRUE(AudioManager::IsMusicMuted());
    service->MuteSFX(true);
    EXPECT_TRUE(switches.sound);
    EXPECT_FALSE(AudioManager::IsFXMuted());
    // Starts as true so that the check passes only if the call really writes the stored false.
    bool status = true;
    service->GetMusicStatus(status);
    EXPECT_FALSE(status);

    // The stored switches are set by hand and the manager's flags are reset, so the mutes seen
    // afterwards can only come from SetDefaults reading the switches.
    switches.music = false;
    switches.sound = true;
    AudioManager::ResetForTests();
    service->SetDefaults();
    EXPECT_TRUE(AudioManager::IsMusicMuted());
    EXPECT_FALSE(AudioManager::IsFXMuted());
}

TEST_F(Sound, AButtonClickPlaysTheClickSoundAndOtherClicksNothing) {
    Preload();
    EventDispatcher::EventDispatcher bus;
    // Building the use case is enough to make it listen on the bus; nothing else here connects the
    // two. It plays a sound only for a click that was on a button.
    Domain::UseCases::Audio::PlayButtonAudioUseCase clicks(*service, bus, debug);
    bus.Dispatch(Domain::Services::Input::ClickUp(false));
    EXPECT_TRUE(Output().PlayedClips().empty());
    bus.Dispatch(Domain::Services::Input::ClickUp(true));
    EXPECT_THAT(Output().PlayedClips(), ElementsAre("ClickButton"));
}

TEST_F(Sound, TheProxyPlaysTheClipAtAPositionOfItsListAndNothingOutsideIt) {
    Preload();
    auto& proxy = world->Add<AudioManagerProxy>("Buttons");
    // The middle address is in no catalogue entry. Its place in the list is kept, so ClickButton
    // stays at position 2 and does not move up to 1.
    proxy.clips = {{"Audio/pickup_ammo"}, {"Audio/NoSuchClip"}, {"Audio/ClickButton"}};
    world->Step();
    EXPECT_TRUE((*world)->Log().Contains("AudioManagerProxy on 'Buttons'")) << "the bad address is reported";
    // Positions -1 and 3 lie outside the list of three and 1 has no clip, so only 2 and then 0 are
    // heard, in that order.
    for (int id : {-1, 1, 3, 2, 0})
        proxy.PlayClip(id);
    EXPECT_THAT(Output().PlayedClips(), ElementsAre("ClickButton", "pickup_ammo"));
}

}  // namespace
}  // namespace corvel::testing::app

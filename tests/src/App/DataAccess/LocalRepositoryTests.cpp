// The device's settings and small state through the local repository, over the real preferences
// store: the new-device defaults in their stored forms, what each write does, lives and the
// daily-reward track, and what survives a restart of the application.

#include <gtest/gtest.h>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Shared/InjectionReferences.h"
#include "platform/engine/Preferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::Domain::DataAccess::ILocalDataAccess;
using Corvel::Shared::AmmoType;
using Refs = Corvel::Shared::InjectionReferences;

// Drives the device's local store through its interface and checks it from two sides: what the
// getters answer and the exact JSON text in the preferences. Each test owns a fresh world, which
// SetUp preloads through the local-configuration preloader before anything is read. A restart
// keeps the preferences but drops what the repository held only in memory, so a value that comes
// back after it must have been stored. Tests that depend on time move the world's clock
// themselves.
class LocalSettings : public ::testing::Test {
protected:
    void SetUp() override { Load(); }
    void Load() {
        world.Await(world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::LocalConfig)
                        .PreLoadData());
    }
    // Resolves on every call instead of keeping a reference, so a test can go on using it after
    // Restart has replaced the running application.
    ILocalDataAccess& Local() { return world.Resolve<ILocalDataAccess>(); }
    // The load must follow the restart: the new application's repository has not yet been
    // preloaded from the preferences.
    void Restart() {
        world.RestartApplication();
        Load();
    }

    DataAccessWorld world;
};

TEST_F(LocalSettings, ANewDeviceGetsTheDefaultsInTheirStoredForms) {
    EXPECT_TRUE(Local().CheckIfNewDevice());
    EXPECT_TRUE(Local().CheckIfNewDeviceEquipped());
    Local().SetDefaultConfig();
    EXPECT_FALSE(Local().CheckIfNewDevice());
    EXPECT_TRUE(Local().CheckIfNewDeviceEquipped());  // the slots are not part of the defaults

    // Read after SetDefaultConfig yet expected as the stored LastTime, so the comparison needs the
    // test clock to stand still between the two.
    const std::int64_t now = world.clock.Now().Ticks();
    // The comparison is on raw text, so key names, field order and number form are all part of the
    // stored format: floats keep a decimal (60.0), integers do not (30).
    const std::vector<std::pair<const char*, std::string>> stored{
        {"MusicConfiguration", R"({"MusicActive":true})"},
        {"SoundConfiguration", R"({"SoundActive":true})"},
        {"AimConfiguration", R"({"Aim":60.0})"},
        {"MovementConfiguration", R"({"Movement":50.0})"},
        {"GunAmmo", R"({"PistolAmmo":30,"RifleAmmo":90,"SniperAmmo":15,"SpecialAmmo":20})"},
        {"FoVConfiguration", R"({"FoV":70.0})"},
        {"VersionDataBase", R"({"DataVersion":0})"},
        {"RemainingLives", R"({"Lives":3,"LastTime":)" + std::to_string(now) + "}"},
        {"LogRewards", R"({"LogRewardStatus":[{"ID":"DailyReward","Day":0}]})"},
        {"AdvanceSettings", R"({"VisualEffects":true,"PerformanceMode":true})"},
    };
    for (const auto& [key, text] : stored)
        EXPECT_EQ(world.Prefs().GetString(key), text) << key;
    // Equal counts mean the defaults wrote these ten keys and no others; a new default has to be
    // added to the list above.
    EXPECT_EQ(world.Prefs().Count(), stored.size());

    // Unlike the defaults, this writes the slot record, in the order of the given list, and that
    // record is what ends the "not equipped" state.
    Local().RestoreDataWeapon({"GunGlock", "AK47"});
    EXPECT_FALSE(Local().CheckIfNewDeviceEquipped());
    EXPECT_EQ(world.Prefs().GetString("EquippedWeapon"), R"({"Slots":["GunGlock","AK47"]})");
}

TEST_F(LocalSettings, GettersAnswerTheStoredValues) {
    Local().SetDefaultConfig();
    bool on = false;
    float value = 0;
    Local().GetSoundSetting(on);
    EXPECT_TRUE(on);
    Local().GetMusicSetting(on);
    EXPECT_TRUE(on);
    Local().GetAimSensitivity(value);
    EXPECT_EQ(value, 60.0f);
    Local().GetMovementSensitivity(value);
    EXPECT_EQ(value, 50.0f);
    Local().GetFov(value);
    EXPECT_EQ(value, 70.0f);
    int lives = 0;
    Local().GetRemainingLives(lives);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(Local().GetAmmo(AmmoType::Sniper), 15);
    // Melee has no field in the stored GunAmmo record, so its 10 does not come from there, while
    // the 15 for Sniper does.
    EXPECT_EQ(Local().GetAmmo(AmmoType::Melee), 10);
    EXPECT_EQ(Local().GetDataBaseVersion(), 0);
    EXPECT_EQ(Local().GetDailyRewardDay("DailyReward"), 0);
    // The flag is still true from the music getter, so false here proves that the call wrote it;
    // the defaults store no vibration record.
    Local().GetVibrationSetting(on);
    EXPECT_FALSE(on);
}

TEST_F(LocalSettings, AdvanceSettingsChangeOneFlagAndSaveAtOnce) {
    Local().SetDefaultConfig();
    Local().SetVisualEffectSetting(false);
    EXPECT_EQ(world.Prefs().GetString("AdvanceSettings"),
              R"({"VisualEffects":false,"PerformanceMode":true})");
    // Both flags share one record, so each write has to carry the other flag along: after this one
    // both are false, not just the second.
    Local().SetPerformanceMode(false);
    EXPECT_EQ(world.Prefs().GetString("AdvanceSettings"),
              R"({"VisualEffects":false,"PerformanceMode":false})");
}

TEST_F(LocalSettings, ChangeOnlyWritesAreLostWithoutAFlushAndKeptWithOne) {
    Local().SetDefaultConfig();
    // These two setters change only the value in memory. The stored FoV record still says 70.0,
    // and that is what the reload after the restart brings back.
    Local().SetFov(90);
    Local().SetAimSensitivity(10);
    Restart();
    float value = 0;
    Local().GetFov(value);
    EXPECT_EQ(value, 70.0f);

    // Set again because the restart discarded the first 90; the value read just before was 70, so
    // a 90 after the next restart can only come from the flush.
    Local().SetFov(90);
    world.Await(Local().Flush());  // the settings window's save
    Restart();
    Local().GetFov(value);
    EXPECT_EQ(value, 90.0f);
}

TEST_F(LocalSettings, ResetRestoresTheSettingsOnly) {
    Local().SetDefaultConfig();
    // Four different amounts, so a mix-up between fields would show in the stored text: Gun goes
    // to PistolAmmo, Rifle to RifleAmmo, and so on.
    Local().SetAmmo(
        {{AmmoType::Gun, 1}, {AmmoType::Rifle, 2}, {AmmoType::Sniper, 3}, {AmmoType::Special, 4}});
    Local().SetRemainingLives(1);
    Local().SetMusicSetting(false);
    Local().SetAimSensitivity(12.5f);
    Local().Reset();
    // Each variable starts at a value other than the expected one, so a getter that wrote nothing
    // would fail the test.
    bool music = false;
    float aim = 0;
    int lives = 0;
    Local().GetMusicSetting(music);
    Local().GetAimSensitivity(aim);
    Local().GetRemainingLives(lives);
    EXPECT_TRUE(music);
    EXPECT_EQ(aim, 60.0f);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(Local().GetAmmo(AmmoType::Gun), 1);
    EXPECT_EQ(world.Prefs().GetString("GunAmmo"),
              R"({"PistolAmmo":1,"RifleAmmo":2,"SniperAmmo":3,"SpecialAmmo":4})");
}

TEST_F(LocalSettings, LivesKeepTheirRefillMomentUntilTheNextRefill) {
    Local().SetDefaultConfig();
    // The defaults stamp the lives with the current time; this is the moment that spending a life
    // must not move.
    const std::int64_t setUp = world.clock.Now().Ticks();
    world.clock.Advance(std::chrono::hours(5));
    Local().SetRemainingLives(2);  // spending a life keeps the refill moment
    EXPECT_EQ(Local().GetLivesLastTime(), setUp);
    EXPECT_EQ(world.Prefs().GetString("RemainingLives"),
              R"({"Lives":2,"LastTime":)" + std::to_string(setUp) + "}");

    world.clock.Advance(std::chrono::hours(20));
    Local().SetRemainingLivesToDefault();  // a refill: 3 lives from now
    int lives = 0;
    Local().GetRemainingLives(lives);
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(Local().GetLivesLastTime(), world.clock.Now().Ticks());
    // The refill comes 5 + 20 = 25 hours after set-up, so 13:00 on 2 May means the world's clock
    // started at 12:00 on 1 May 2024.
    EXPECT_EQ(platform::loop::DateTime::FromTicks(Local().GetLivesLastTime()),
              platform::loop::DateTime(2024, 5, 2, 13, 0, 0));
}

TEST_F(LocalSettings, TheDailyRewardTrackIsCreatedOnDemandAndSurvivesARestart) {
    // A device without the record: the track is created at day 0 and stored.
    EXPECT_EQ(Local().GetDailyRewardDay("DailyReward"), 0);
    // Reading the day is therefore also a write when the whole record is missing.
    EXPECT_EQ(world.Prefs().GetString("LogRewards"), R"({"LogRewardStatus":[{"ID":"DailyReward","Day":0}]})");

    // The list goes from DailyReward 0 to DailyReward 1, then gains Weekly 4 behind it; the last
    // call takes DailyReward out and appends it with 2, which gives the order checked below.
    Local().SetDailyRewardDay("DailyReward", 1);
    Local().SetDailyRewardDay("Weekly", 4);
    Local().SetDailyRewardDay("DailyReward", 2);  // the updated track moves to the end
    EXPECT_EQ(world.Prefs().GetString("LogRewards"),
              R"({"LogRewardStatus":[{"ID":"Weekly","Day":4},{"ID":"DailyReward","Day":2}]})");
    Restart();
    EXPECT_EQ(Local().GetDailyRewardDay("DailyReward"), 2);
    EXPECT_EQ(Local().GetDailyRewardDay("Weekly"), 4);

    const std::string before = world.Prefs().GetString("LogRewards");
    EXPECT_EQ(Local().GetDailyRewardDay("Monthly"), 0);  // missing from a present list: nothing stored
    EXPECT_EQ(world.Prefs().GetString("LogRewards"), before);
}

TEST_F(LocalSettings, ARecordWithoutItsListIsRebuiltOnFirstRead) {
    // SetUp has already preloaded by now, so the damaged record is written first and Load is run
    // again to make the repository meet it. A null list is then treated like a missing record.
    world.Prefs().SetString("LogRewards", R"({"LogRewardStatus":null})");
    Load();
    EXPECT_EQ(Local().GetDailyRewardDay("DailyReward"), 0);
    EXPECT_EQ(world.Prefs().GetString("LogRewards"), R"({"LogRewardStatus":[{"ID":"DailyReward","Day":0}]})");
}

}  // namespace
}  // namespace corvel::testing::dataaccess

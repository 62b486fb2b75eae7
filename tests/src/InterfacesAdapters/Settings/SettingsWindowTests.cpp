// The settings and privacy windows: what Show loads, what each command stores and shows, the one-
// way exclusion of the two visual settings, both resets, the save on close, the window stack, and
// the review prompt's roads on the review stand-in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/Settings/SaveSettingsUseCase.h"
#include "InterfacesAdapters/Privacy/PrivacyController.h"
#include "InterfacesAdapters/Privacy/PrivacyPresenter.h"
#include "InterfacesAdapters/Settings/SettingsController.h"
#include "InterfacesAdapters/Settings/SettingsPresenter.h"
#include "common/DebugLog.h"
#include "common/LocalSettingsDouble.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/ReviewClient.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters;
using namespace Corvel::InterfacesAdapters::Settings;

namespace corvel::testing::adapters {
namespace {

// Plays through the store it is given, as the audio service does: the switches are stored, and
// the channels follow them when applied.
class AudioDouble final : public Domain::Services::Audio::IAudioService {
public:
    // Keeps a reference, so the store must outlive this object.
    explicit AudioDouble(corvel::testing::LocalSettingsDouble& store) : _store(store) {}
    void PlaySFX(const std::string&) override {}
    void PlaySFXLoop(const std::string&) override {}
    void StopSFXLoop(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    // Despite the name, true means sound on: the switch is stored as given and the muted flag is
    // its opposite.
    void MuteSFX(bool on) override {
        _store.sound = on;
        effectsMuted = !on;
    }
    void MuteMusic(bool on) override {
        _store.music = on;
        musicMuted = !on;
    }
    // Answers come from the store, not from the muted flags, so a change made directly in the
    // store is reported at once.
    void GetSFXStatus(bool& on) override { on = _store.sound; }
    void GetMusicStatus(bool& on) override { on = _store.music; }
    // Writes nothing to the store; it brings the channels in line with the stored switches. After
    // a store reset, the muted flags stay stale until this or one of the switches is called.
    void SetDefaults() override {
        musicMuted = !_store.music;
        effectsMuted = !_store.sound;
    }
    bool musicMuted = false;
    bool effectsMuted = false;

private:
    corvel::testing::LocalSettingsDouble& _store;
};

// One object plays both the ad service and the region check, so a test sets european and counts
// consent dialogs in the same place.
class AdsDouble final : public Domain::UseCases::Ads::IAdService,
                        public Domain::UseCases::Ads::IRegionDetect {
public:
    platform::async::Task<Shared::RewardedAdStatus> ShowRewardedAd(Shared::AdRewardType) override {
        co_return Shared::RewardedAdStatus{};
    }
    void ShowInterstitialAd() override {}
    void LoadRewardedAd() override {}
    void ShowConsent() override { ++consents; }
    void Init(Entities::Ads::AdConfiguration) override {}
    bool IsEuropeanUnion() override { return european; }
    int consents = 0;
    bool european = false;
};

// The real window service, presenters and controllers run over the fakes, and both windows share
// one service so that their stacking can be tested. The store comes before the audio fake and the
// loop before the review client, since each is handed to the later one. GoogleTest builds a new
// fixture for each test, so stored values do not carry over.
class SettingsWindow : public ::testing::Test {
protected:
    platform::loop::MainLoop loop;
    corvel::testing::LocalSettingsDouble store;
    AudioDouble audio{store};
    AdsDouble ads;
    corvel::testing::DebugLog log;
    App::Services::EventDispatcher::EventDispatcher bus;
    Domain::Services::WindowService::WindowService windows{bus, audio, log};
    Domain::UseCases::Settings::SaveSettingsUseCase save{store};
    platform::sdk::ReviewClient review{loop};
    SettingsViewModel vm;
    SettingsPresenter presenter{vm, audio, windows, save, store, ads};
    SettingsController controller{vm, windows, audio, store, bus, ads, log, review};
    Privacy::PrivacyViewModel privacyVm;
    Privacy::PrivacyPresenter privacyPresenter{privacyVm, windows};
    Privacy::PrivacyController privacyController{privacyVm, windows};
};

// The values are changed before the window opens, because showing it is what copies them into the
// view model. Sound, move sensitivity and performance mode are left alone and show the store's
// defaults.
TEST_F(SettingsWindow, ShowLoadsTheStoredValues) {
    store.aim = 33.5f;
    store.fov = 80.0f;
    store.music = false;
    store.visualEffects = false;
    ads.european = true;
    windows.ShowWindow<SettingsPresenter>();
    EXPECT_TRUE(vm.Visible->Value());
    EXPECT_FALSE(vm.MusicValue->Value());
    EXPECT_TRUE(vm.SoundValue->Value());
    EXPECT_EQ(vm.AimSensitivity->Value(), 33.5f);
    EXPECT_EQ(vm.MoveSensitivity->Value(), 50.0f);
    EXPECT_EQ(vm.Fov->Value(), 80.0f);
    EXPECT_TRUE(vm.GDPRVisible->Value());
    EXPECT_FALSE(vm.VisualEffects->Value());
    EXPECT_TRUE(vm.PerformanceMode->Value());
}

// Each row gives the state before, the button with its value, and the state after. In the first,
// effects are off and performance on; pressing effects on gives effects on and performance off.
// The last two rows end with both off, since switching one off must not bring the other back.
TEST_F(SettingsWindow, SwitchingOneVisualSettingOnSwitchesTheOtherOffButNeverTheOtherWayRound) {
    struct Case {
        const char* name;
        bool effectsBefore, performanceBefore;
        bool pressEffects, value;
        bool effectsAfter, performanceAfter;
    };
    for (const Case& c :
         std::vector<Case>{{"effects on over performance", false, true, true, true, true, false},
                           {"performance on over effects", true, false, false, true, false, true},
                           {"effects off leaves performance", true, false, true, false, false, false},
                           {"performance off leaves effects", false, true, false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        store.visualEffects = c.effectsBefore;
        store.performanceMode = c.performanceBefore;
        // Loads the row's stored values into the view model, which would otherwise still hold the
        // previous row's result. The store and the view model are then both compared, as they
        // could drift apart.
        presenter.Show();  // the window shows what is stored
        (c.pressEffects ? vm.VisualEffectsButton : vm.PerformanceModeButton)->Execute(c.value);
        EXPECT_EQ(store.visualEffects, c.effectsAfter);
        EXPECT_EQ(store.performanceMode, c.performanceAfter);
        EXPECT_EQ(vm.VisualEffects->Value(), c.effectsAfter);
        EXPECT_EQ(vm.PerformanceMode->Value(), c.performanceAfter);
    }
    // Both settings are off after the last row. The advanced reset turns both on together, a state
    // that switching one of them on does not lead to, so the exclusion must not apply to the
    // reset.
    vm.ResetAdvance->Execute();
    EXPECT_TRUE(store.visualEffects && store.performanceMode && vm.VisualEffects->Value() &&
                vm.PerformanceMode->Value());
}

// Commands work without the window being shown, so the settings are moved off their defaults
// directly.
TEST_F(SettingsWindow, TheNormalResetShowsTheDefaultsAndPlaysWhatItShows) {
    vm.MusicOn->Execute(false);
    vm.SoundOn->Execute(false);
    vm.SetAimSensitivity->Execute(12.0f);
    vm.SetFov->Execute(95.0f);
    vm.PerformanceModeButton->Execute(false);
    // Confirms that the commands took effect, as the checks after the reset would otherwise pass
    // with nothing to undo.
    ASSERT_TRUE(audio.musicMuted);
    ASSERT_EQ(store.aim, 12.0f);

    vm.Reset->Execute();
    EXPECT_EQ(store.resets, 1);
    EXPECT_TRUE(vm.MusicValue->Value());
    EXPECT_TRUE(vm.SoundValue->Value());
    // The store reset alone does not change this flag; the audio service has to be told to follow
    // the stored switches again.
    EXPECT_FALSE(audio.musicMuted) << "music shown on is music playing";
    EXPECT_FALSE(audio.effectsMuted);
    EXPECT_EQ(vm.AimSensitivity->Value(), 60.0f);
    EXPECT_EQ(vm.MoveSensitivity->Value(), 50.0f);
    EXPECT_EQ(vm.Fov->Value(), 70.0f);
    // The store already has performance mode back on, but the view model keeps the false from the
    // button press. Showing the window reloads it, as the last check confirms.
    EXPECT_FALSE(vm.PerformanceMode->Value()) << "the view model keeps the visual settings until shown";
    windows.ShowWindow<SettingsPresenter>();
    EXPECT_TRUE(vm.PerformanceMode->Value());
}

// Commands write their values to the store at once; flushes counts the separate save, which must
// happen exactly once on closing.
TEST_F(SettingsWindow, ClosingSavesAndThenHides) {
    windows.ShowWindow<SettingsPresenter>();
    vm.BackButton->Execute();
    EXPECT_EQ(store.flushes, 1);
    EXPECT_FALSE(vm.Visible->Value());
    EXPECT_FALSE(windows.AnyWindowShow());
}

// Closing affects just the top window: the first close leaves the settings visible, and the
// service's back button then closes them.
TEST_F(SettingsWindow, ThePrivacyWindowOpensAboveTheSettingsAndClosesFirst) {
    windows.ShowWindow<SettingsPresenter>();
    vm.PrivacyPolicy->Execute();
    EXPECT_TRUE(privacyVm.Visible->Value());
    privacyVm.Close->Execute();
    EXPECT_FALSE(privacyVm.Visible->Value());
    EXPECT_TRUE(vm.Visible->Value()) << "the settings window is still open below";
    windows.BackButton();
    EXPECT_FALSE(vm.Visible->Value());
}

TEST_F(SettingsWindow, TheConsentButtonOpensTheConsentDialog) {
    vm.GDPRPressed->Execute();
    EXPECT_EQ(ads.consents, 1);
}

// The prompt has two stages, request and launch, and the outcome of each is queued before the
// button is pressed. A refused request and a launch that is not shown must leave different lines
// in the log.
TEST_F(SettingsWindow, TheReviewPromptLogsEachRoad) {
    struct Case {
        const char* name;
        platform::sdk::Outcome request, launch;
        const char* logged;
    };
    for (const Case& c :
         std::vector<Case>{{"launched", platform::sdk::Outcome::Success(), platform::sdk::Outcome::Success(),
                            "Review flow launched successfully."},
                           {"not shown", platform::sdk::Outcome::Success(), platform::sdk::Outcome::Cancel(),
                            "Review flow could not be launched."},
                           {"request refused", platform::sdk::Outcome::Failure(1),
                            platform::sdk::Outcome::Success(), "Error "}}) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the previous row, which could otherwise satisfy this row's check.
        log.lines.clear();
        review.Script().Queue("request", c.request);
        review.Script().Queue("launch", c.launch);
        vm.RateUs->Execute();
        // The review client was built on this loop, so the loop is run for half a second to let
        // the outcomes arrive before the log is read.
        loop.RunFor(0.5);
        // Matches part of a line, so the refused request only has to log the text "Error " and
        // whatever follows it is left open.
        EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr(c.logged)));
        // A refused request can leave the queued launch outcome unused; clearing the script keeps
        // it from reaching a later row.
        review.Script().Clear();
    }
}

}  // namespace
}  // namespace corvel::testing::adapters

// The rewarded-advertisement use cases on the ad-mediation stand-in behind the advertisement
// port: every road of a request (Ok, Cancel, Error, offline), the 250 ms real-time wait while game
// time stands still, the ammunition offer's reward, time scale and cursor on each road (offline
// included), the save-me offer, and the three-lives variant's daily reset and spent lives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/Ads/IronSourceStrategy.h"
#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Debug/DebugService.h"
#include "App/Services/Host/LoopHost.h"
#include "App/Services/Host/WorldHost.h"
#include "Domain/UseCases/Ads/ShowRewardedAdThreeLivesUseCase.h"
#include "Domain/UseCases/Ads/ShowRewardedAdUseCase.h"
#include "InterfacesAdapters/Ads/AdService.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "Shared/GlobalState.h"
#include "common/DebugLog.h"
#include "common/InventoryDouble.h"
#include "common/LocalSettingsDouble.h"
#include "engine_testkit/TestWorld.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Application.h"
#include "platform/loop/CalendarClock.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/NativeBridge.h"

using namespace Corvel;
using namespace Corvel::Domain;
using namespace Corvel::Domain::UseCases::Ads;

namespace corvel::testing::monetization {
namespace {

using platform::engine::CursorLockMode;
using platform::sdk::Outcome;
using Shared::AdRewardType;
using Shared::AmmoType;
using Shared::RewardedAdStatus;

// Connectivity as a switch, with a count of how often it was asked.
class Connection final : public Services::InternetChecker::ICheckInternet {
public:
    bool CheckIfInternet() override {
        ++checks;
        return online;
    }
    platform::async::Task<> RetryAfterNoConnection() override {
        // Nothing completes this task, so code that awaits it does not go on.
        return platform::async::TaskCompletionSource<>().Task();
    }
    bool online = true;
    int checks = 0;
};

// Keeps the number of lives handed to each opening, in order, in place of a real window.
class SaveMeWindow final : public IShowAdView {
public:
    void Show(int lives) override { shown.push_back(lives); }
    std::vector<int> shown;
};

class AmmoStore final : public corvel::testing::InventoryDouble {
public:
    // Returns the full amount, as if everything fitted, and records the call for the tests.
    int AddAmmo(AmmoType type, int amount) override {
        added.push_back({type, amount});
        return amount;
    }
    std::vector<std::pair<AmmoType, int>> added;
};

// What the caller heard, with the time scale at that moment.
struct Heard {
    RewardedAdStatus status;
    float timeScale;
};

class RewardedAds : public ::testing::Test {
protected:
    // Brings up analytics before the advertisement service, whose strategy reports through it, and
    // then runs the loop briefly so that work started by the initialisation can finish. The
    // showing-ad flag is global to the process, so it is reset here and again in the destructor to
    // keep tests independent.
    RewardedAds() {
        Shared::GlobalState::IsShowingAd = false;
        analyticsSdk.Initialize();
        analytics.Init(Entities::Analytics::AnalyticsConfiguration(false));
        adService.Init(Entities::Ads::AdConfiguration("app-key", "Rewarded", "Interstitial"));
        world.RunFor(0.2);
        // Starts from a visible, free cursor, so that finding it hidden and locked later proves
        // the use case did it.
        world->App().SetCursorVisible(true);
        world->App().SetCursorLockState(CursorLockMode::None);
    }
    ~RewardedAds() override { Shared::GlobalState::IsShowingAd = false; }

    // Reads the time scale inside the callback, since by the time a test looks at the result the
    // scale may have changed again. The callback captures the fixture and must not outlive it.
    IShowRewardedAd::Callback Record() {
        return [this](RewardedAdStatus s) { heard.push_back({s, world.Loop().TimeScale()}); };
    }
    bool CursorHiddenAndLocked() {
        return !world->App().CursorVisible() && world->App().CursorLockState() == CursorLockMode::Locked;
    }

    platform::engine::testing::TestWorld world;
    platform::sdk::AdMediationSdk sdk{world.Loop()};
    platform::sdk::AnalyticsSdk analyticsSdk{world.Loop()};
    platform::sdk::NativeBridge bridge;
    App::Services::Debug::DebugService quiet;
    App::Services::Analytic::ByteBrewStrategy analyticStrategy{quiet, analyticsSdk};
    InterfacesAdapters::Analytic::AnalyticService analytics{analyticStrategy};
    App::Services::Ads::IronSourceStrategy strategy{quiet, analytics, sdk, bridge};
    InterfacesAdapters::Ads::AdService adService{strategy, bridge};
    corvel::testing::DebugLog log;
    Connection connection;
    SaveMeWindow saveMe;
    AmmoStore inventory;
    std::vector<Heard> heard;
    App::Services::Host::LoopHost loopHost{world.Loop()};
    App::Services::Host::WorldHost worldHost{world.GetWorld()};
    // Declared last because it takes nearly all the members above.
    ShowRewardedAdUseCase useCase{adService, log, saveMe, inventory, connection, loopHost, worldHost};
};

// Show passes the three outcomes on unchanged; the ammunition offer below does not.
TEST_F(RewardedAds, EachStatusReachesTheCallbackOnce) {
    struct Case {
        const char* name;
        Outcome outcome;
        RewardedAdStatus expected;
    };
    for (const Case& c :
         std::vector<Case>{{"watched out", Outcome::Success(), RewardedAdStatus::Ok},
                           {"closed early", Outcome::Cancel(), RewardedAdStatus::Cancel},
                           {"failed to show", Outcome::Failure(3, "no fill"), RewardedAdStatus::Error}}) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Queues one scripted outcome for the next rewarded show.
        sdk.Script().Queue("show-rewarded", c.outcome);
        useCase.Show(Record(), AdRewardType::FreeCubes);
        world.RunFor(3.0);
        // Catches a second callback as well as a missing one, and guards the index below.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].status, c.expected);
        EXPECT_EQ(log.lines.back(), "ShowRewardedAdUseCase.Show - Done");
    }
}

// Steps the loop by hand at two frame lengths, as the wait must depend on real time and not on the
// number of frames.
TEST_F(RewardedAds, TheAdWaitsAQuarterSecondOfRealTimeAlsoWhileGameTimeStandsStill) {
    for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
        SCOPED_TRACE(dt);
        // Reset on each pass, or the flag left by the previous one could satisfy the check made
        // right after Show.
        Shared::GlobalState::IsShowingAd = false;
        world.Loop().SetTimeScale(0.0f);
        const std::size_t shows = sdk.Calls().Count("Ads.ShowRewardedVideo");
        // A null callback is accepted.
        useCase.Show(nullptr, AdRewardType::SaveMe);
        EXPECT_TRUE(Shared::GlobalState::IsShowingAd) << "marked before the wait";
        const double start = world.Loop().RealTime();
        // Ends at about 0.25 s with either length: 15 steps of 1/60 or 5 of 1/20. The
        // advertisement must not have started by then; the three further steps leave room for the
        // frame in which it does.
        while (world.Loop().RealTime() - start < 0.24)
            world.Loop().Step(dt);
        EXPECT_EQ(sdk.Calls().Count("Ads.ShowRewardedVideo"), shows);
        world.Loop().Step(dt);
        world.Loop().Step(dt);
        world.Loop().Step(dt);
        EXPECT_EQ(sdk.Calls().Count("Ads.ShowRewardedVideo"), shows + 1);
        world.RunFor(2.0);
        world.Loop().SetTimeScale(1.0f);
    }
}

TEST_F(RewardedAds, OfflineNothingHappensAtAll) {
    connection.online = false;
    useCase.Show(Record(), AdRewardType::FreeCubes);
    // Runs well past the wait, so a late start would be seen too.
    world.RunFor(3.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(Shared::GlobalState::IsShowingAd);
    EXPECT_EQ(bridge.CallCount("ANRSupervisor", "start"), 0u);
}

// The four roads share one fixture, so the records, the cursor and the connection are set again on
// each pass. Cancel is reported as Error here, unlike in Show, and being offline also answers
// Error where Show stays silent.
TEST_F(RewardedAds, TheAmmunitionOfferOnEachRoad) {
    struct Case {
        const char* name;
        bool online;
        Outcome outcome;
        RewardedAdStatus expected;
        float timeScaleHeard;  // Ok is heard before game time runs again, the others after
        std::size_t added;
    };
    for (const Case& c : std::vector<Case>{
             {"watched out", true, Outcome::Success(), RewardedAdStatus::Ok, 0.0f, 1},
             {"closed early", true, Outcome::Cancel(), RewardedAdStatus::Error, 1.0f, 0},
             {"failed to show", true, Outcome::Failure(3), RewardedAdStatus::Error, 1.0f, 0},
             {"offline", false, Outcome::Success(), RewardedAdStatus::Error, 1.0f, 0},
         }) {
        SCOPED_TRACE(c.name);
        heard.clear();
        inventory.added.clear();
        world->App().SetCursorVisible(true);
        world->App().SetCursorLockState(CursorLockMode::None);
        connection.online = c.online;
        sdk.Script().Queue("show-rewarded", c.outcome);
        useCase.ShowAmmoAd(AmmoType::Sniper, Record());
        // Game time stops within the call itself, before the connection or the advertisement has
        // had a result.
        EXPECT_EQ(world.Loop().TimeScale(), 0.0f);
        EXPECT_TRUE(heard.empty()) << "never inside the call";
        world.RunFor(3.0);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].status, c.expected);
        EXPECT_EQ(heard[0].timeScale, c.timeScaleHeard);
        // On every road the game ends up running again with the cursor captured, whether or not a
        // reward was given.
        EXPECT_EQ(world.Loop().TimeScale(), 1.0f);
        EXPECT_TRUE(CursorHiddenAndLocked());
        ASSERT_EQ(inventory.added.size(), c.added);
        if (c.added != 0) {
            EXPECT_EQ(inventory.added[0].first, AmmoType::Sniper);
            // The offer adds 40 for the Sniper type.
            EXPECT_EQ(inventory.added[0].second, 40);
        }
        // Offline the queued outcome was not used up; clearing it keeps it from answering a later
        // request.
        if (!c.online) sdk.Script().Clear();
    }
}

TEST_F(RewardedAds, TheAmmunitionRewardIsAddedBeforeTheCallerHearsOk) {
    bool addedFirst = false;
    // The store is inspected inside the callback, as both orders would look the same afterwards.
    // If the callback never came, the flag would stay false and the test would fail as well.
    useCase.ShowAmmoAd(AmmoType::Rifle, [&](RewardedAdStatus) { addedFirst = inventory.added.size() == 1; });
    world.RunFor(3.0);
    EXPECT_TRUE(addedFirst);
}

TEST_F(RewardedAds, SaveMeOpensTheWindowWithOneLifeAndStopsGameTime) {
    useCase.ShowSaveMe();
    EXPECT_EQ(saveMe.shown, std::vector<int>{1});
    EXPECT_EQ(world.Loop().TimeScale(), 0.0f);
    // Opening the offer does not ask for the connection; that is left to the request for the
    // advertisement.
    EXPECT_EQ(connection.checks, 0);
}

// Adds stored settings and a clock that is set by hand to the base fixture, so dates are chosen by
// the test and not taken from the machine.
class ThreeLives : public RewardedAds {
protected:
    using DateTime = platform::loop::DateTime;
    // Writes the settings directly, in ticks, the form in which the use case reads the last reset.
    void Stored(int lives, DateTime lastReset) {
        local.lives = lives;
        local.livesLastTime = lastReset.Ticks();
    }

    corvel::testing::LocalSettingsDouble local;
    platform::loop::ManualCalendarClock clock;
    // Takes the settings and the clock, but no connection, which is why being offline does not
    // matter to it.
    ShowRewardedAdThreeLivesUseCase lives{adService, log,   saveMe,   inventory,
                                          local,     clock, loopHost, worldHost};
};

// A stored single life becomes 3 on a reset and stays 1 otherwise. From 9 March 23:00 to 10 March
// 01:00 only 2 hours pass, but the day is later, so it resets; 12 hours within 10 March do not; 25
// hours do.
TEST_F(ThreeLives, TheLivesResetOnADayLaterOrAfterADayNotBefore) {
    struct Case {
        const char* name;
        DateTime lastReset;
        DateTime now;
        int shown;
    };
    for (const Case& c : std::vector<Case>{
             {"11 hours and an earlier day of the month", DateTime(2026, 1, 31, 23, 0),
              DateTime(2026, 2, 1, 10, 0), 1},
             {"2 hours and a later day", DateTime(2026, 3, 9, 23, 0), DateTime(2026, 3, 10, 1, 0), 3},
             {"the same day", DateTime(2026, 3, 10, 8, 0), DateTime(2026, 3, 10, 20, 0), 1},
             {"25 hours", DateTime(2026, 3, 10, 8, 0), DateTime(2026, 3, 11, 9, 0), 3},
         }) {
        SCOPED_TRACE(c.name);
        saveMe.shown.clear();
        Stored(1, c.lastReset);
        local.livesDefaultTime = c.now.Ticks();
        clock.Set(c.now);
        world.Loop().SetTimeScale(1.0f);
        lives.ShowSaveMe();
        EXPECT_EQ(saveMe.shown, std::vector<int>{c.shown});
        // The value shown is also the value stored, so the reset outlasts the window.
        EXPECT_EQ(local.lives, c.shown);
        EXPECT_EQ(world.Loop().TimeScale(), 0.0f);
    }
    // The log is not cleared between cases; this line comes from the first one, 23:00 to 10:00.
    EXPECT_TRUE(log.Has("Hours Since Last Reset 11"));
}

TEST_F(ThreeLives, ALifeIsSpentBeforeTheAdAndNoneLeftAnswersErrorAtOnce) {
    // One hour apart on the same day, so no reset refills the single life.
    Stored(1, DateTime(2024, 1, 1, 8, 0));
    clock.Set(DateTime(2024, 1, 1, 9, 0));
    // Opening the offer first brings the stored life into the use case, which the next line
    // confirms.
    lives.ShowSaveMe();
    ASSERT_EQ(lives.RemainingLives(), 1);
    connection.online = false;  // this variant does not check the connection
    lives.Show(Record(), AdRewardType::SaveMe);
    EXPECT_EQ(local.lives, 0) << "stored before the advertisement starts";
    EXPECT_TRUE(heard.empty());
    world.RunFor(3.0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].status, RewardedAdStatus::Ok);
    const std::size_t shows = sdk.Calls().Count("Ads.ShowRewardedVideo");
    lives.Show(Record(), AdRewardType::SaveMe);
    // Answered inside the call, with no loop step in between, whereas the first request was still
    // unheard at this point.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].status, RewardedAdStatus::Error);
    world.RunFor(3.0);
    // Even after the loop has run, the refused request has started no advertisement.
    EXPECT_EQ(sdk.Calls().Count("Ads.ShowRewardedVideo"), shows);
    // Other placements spend no life.
    lives.Show(Record(), AdRewardType::FreeCubes);
    world.RunFor(3.0);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].status, RewardedAdStatus::Ok);
}

}  // namespace
}  // namespace corvel::testing::monetization

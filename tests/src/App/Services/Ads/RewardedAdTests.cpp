// Rewarded videos through the advertisement port on the ad-mediation stand-in: every road of a
// request (watched out, closed early, failed, none available), the watchdog around each, the
// analytics event, and interstitials waiting for one to be ready.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "App/Services/Ads/IronSourceStrategy.h"
#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Debug/DebugService.h"
#include "InterfacesAdapters/Ads/AdService.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/NativeBridge.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Ads;

namespace corvel::testing::app {
namespace {

using platform::sdk::Outcome;
using Shared::AdRewardType;
using Shared::RewardedAdStatus;

// Sets up the rewarded and interstitial roads over IronSourceStrategy. The strategy and the
// service share one bridge, so the watchdog calls of both are counted in one place.
class RewardedAds : public ::testing::Test {
protected:
    // The analytics SDK starts first so that it can take the events of the first video. The short
    // run of the loop then lets that video load, as the tests request one straight away.
    RewardedAds() {
        analyticsSdk.Initialize();
        analytics.Init(Entities::Analytics::AnalyticsConfiguration(false));
        service.Init(
            Entities::Ads::AdConfiguration("app-key", "DefaultRewardedVideo", "DefaultInterstitial"));
        loop.RunFor(0.2);
    }
    platform::async::Task<RewardedAdStatus> Show(AdRewardType type = AdRewardType::SaveMe) {
        return service.ShowRewardedAd(type);
    }
    // Gives the task up to five seconds of loop time. If it is still open, the check fails and a
    // fallback is returned, since an unfinished task has no result to read.
    RewardedAdStatus Run(platform::async::Task<RewardedAdStatus>& task) {
        loop.RunUntil([&] { return task.IsCompleted(); }, 5.0);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : RewardedAdStatus::Error;
    }
    // Counts the calls of one operation since the fixture was built; the numbers never start over
    // within a test.
    std::size_t Watchdog(const char* op) const { return bridge.CallCount("ANRSupervisor", op); }

    // Order matters here: the loop comes before the SDKs that run on it, and the strategy before
    // the service that holds it.
    platform::loop::MainLoop loop;
    platform::sdk::AdMediationSdk sdk{loop};
    platform::sdk::AnalyticsSdk analyticsSdk{loop};
    platform::sdk::NativeBridge bridge;
    Debug::DebugService debug;
    Analytic::ByteBrewStrategy analyticStrategy{debug, analyticsSdk};
    InterfacesAdapters::Analytic::AnalyticService analytics{analyticStrategy};
    IronSourceStrategy strategy{debug, analytics, sdk, bridge};
    InterfacesAdapters::Ads::AdService service{strategy, bridge};
};

TEST_F(RewardedAds, EachRoadOfAShowAnswersOnceWithTheWatchdogStartedAndStopped) {
    struct Case {
        const char* name;
        Outcome outcome;
        RewardedAdStatus expected;
    };
    // The watchdog is created during the set-up, before any video is requested, and shows then
    // only start and stop it.
    EXPECT_EQ(Watchdog("create"), 1u);
    std::size_t shows = 0;
    for (const Case& c :
         std::vector<Case>{{"watched out", Outcome::Success(), RewardedAdStatus::Ok},
                           {"closed early", Outcome::Cancel(), RewardedAdStatus::Cancel},
                           {"failed to show", Outcome::Failure(7, "no fill"), RewardedAdStatus::Error}}) {
        SCOPED_TRACE(c.name);
        sdk.Script().Queue("show-rewarded", c.outcome);
        auto task = Show();
        EXPECT_EQ(Run(task), c.expected);
        ++shows;
        // Start and stop are both expected to equal the number of shows so far, for example 2 and
        // 2 after the video closed early. Neither a lost stop nor a second answer that stops again
        // can hide behind a later case.
        EXPECT_EQ(Watchdog("start"), shows);
        EXPECT_EQ(Watchdog("stop"), shows);
        loop.RunFor(0.2);  // the next video loads
    }
    // For a rewarded video the analytics strategy sends an ad event and then a custom one. The
    // last event is therefore the custom one, named after the reward type that Show() takes by
    // default.
    EXPECT_THAT(analyticsSdk.Events().back().Text(), ::testing::HasSubstr("RewardedVideoSaveMe"));
}

TEST_F(RewardedAds, WithNoVideoAvailableTheRequestAnswersErrorAFrameLaterAndSendsNoEvent) {
    // The loaded video is used up and no other comes.
    sdk.Script().SetDefault("load-rewarded", Outcome::Never());
    auto first = Show();
    Run(first);
    // Lets the loop run on after the close, so that the events counted next include everything the
    // first video caused.
    loop.RunFor(0.2);
    const std::size_t events = analyticsSdk.Events().size();
    auto task = Show(AdRewardType::Ammo);
    EXPECT_FALSE(task.IsCompleted()) << "not inside the call";
    // The first step finishes the frame in which the request was made; the answer is due by the
    // end of the second.
    loop.Step(1.0f / 60.0f);
    loop.Step(1.0f / 60.0f);
    ASSERT_TRUE(task.IsCompleted()) << "answered in the frame after the request's";
    EXPECT_EQ(task.Result(), RewardedAdStatus::Error);
    // No video was shown, so the count must be the one taken before the request.
    EXPECT_EQ(analyticsSdk.Events().size(), events);
}

TEST_F(RewardedAds, InterstitialRequestsWaitForOneToBeReady) {
    // From here no interstitial load finishes, so both requests below find nothing to show and
    // have to wait.
    sdk.Script().SetDefault("load-interstitial", Outcome::Never());
    service.ShowInterstitialAd();
    service.ShowInterstitialAd();
    loop.RunFor(1.0);
    EXPECT_EQ(sdk.Calls().Count("Ads.ShowInterstitial"), 0u);
    // Removes the rule that loads never finish; without this the load asked for on the next line
    // would hang as well.
    sdk.Script().Clear();
    sdk.LoadInterstitial();
    loop.RunFor(0.5);
    // The test asks for a single load, yet both requests must be served, so the second one may not
    // be dropped when the first has shown.
    EXPECT_EQ(sdk.Calls().Count("Ads.ShowInterstitial"), 2u) << "both waiting requests show";
}

}  // namespace
}  // namespace corvel::testing::app

// The two advertisement strategies the application binds nowhere, on the ad-mediation stand-in
// behind the advertisement port: every road of a rewarded request (watched out, closed early,
// failed to show, none available) answers once, with the watchdog around it and the analytics
// event; the second one's load and consent notices.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/Services/Ads/AdMobStrategy.h"
#include "App/Services/Ads/HuaweiPetalStrategy.h"
#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Debug/DebugService.h"
#include "InterfacesAdapters/Ads/AdService.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "common/DebugLog.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/NativeBridge.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Ads;

namespace corvel::testing::monetization {
namespace {

using platform::sdk::Outcome;
using Shared::AdRewardType;
using Shared::RewardedAdStatus;

// Runs the same tests over each strategy type. A type fits if it can be built from the log, the
// analytics service and the mediation SDK, in that order.
template <class Strategy>
class UnboundStrategy : public ::testing::Test {
protected:
    // Analytics is started before the advertisement service, so events of the very first video are
    // not lost. The second on the loop gives the first load time to finish, and the tests rely on
    // a video being ready.
    UnboundStrategy() {
        analyticsSdk.Initialize();
        analytics.Init(Entities::Analytics::AnalyticsConfiguration(false));
        service.Init(Entities::Ads::AdConfiguration("unit-7", "Rewarded", "Interstitial"));
        loop.RunFor(1.0);
    }
    // Waits at most five seconds of loop time. A task that never finishes fails the check and
    // yields a plain value, so Result() is not asked of an unfinished task.
    RewardedAdStatus Run(platform::async::Task<RewardedAdStatus>& task) {
        loop.RunUntil([&] { return task.IsCompleted(); }, 5.0);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : RewardedAdStatus::Ok;
    }

    // The members stand in order of dependence: the SDKs take the loop, the strategy takes the
    // log, analytics and SDK, and the service takes the strategy and the bridge. Moving one above
    // what it refers to would hand out an unbuilt object.
    platform::loop::MainLoop loop;
    platform::sdk::AdMediationSdk sdk{loop};
    platform::sdk::AnalyticsSdk analyticsSdk{loop};
    platform::sdk::NativeBridge bridge;
    corvel::testing::DebugLog log;
    Debug::DebugService quiet;
    Analytic::ByteBrewStrategy analyticStrategy{quiet, analyticsSdk};
    InterfacesAdapters::Analytic::AnalyticService analytics{analyticStrategy};
    Strategy strategy{log, analytics, sdk};
    InterfacesAdapters::Ads::AdService service{strategy, bridge};
};

using Strategies = ::testing::Types<AdMobStrategy, HuaweiPetalStrategy>;
// Each typed test below runs once per listed strategy. The fixture is a dependent base there,
// which is why its members are reached through this.
TYPED_TEST_SUITE(UnboundStrategy, Strategies);

TYPED_TEST(UnboundStrategy, InitStartsTheSdkWithTheUnitId) {
    // Looking at the first record also proves the order: the SDK is asked for nothing before its
    // start. The unit id is the first argument of the configuration given in the constructor.
    EXPECT_EQ(this->sdk.Calls().Records().front().Text(), "Ads.Init(appKey=\"unit-7\")");
    EXPECT_TRUE(this->sdk.Initialized());
}

TYPED_TEST(UnboundStrategy, EachRoadOfARewardedRequestAnswersOnceBetweenTheWatchdogsStartAndStop) {
    struct Case {
        const char* name;
        Outcome outcome;
        RewardedAdStatus expected;
    };
    // The bridge counts calls over the whole test, so the expected number grows with each case:
    // after the second one both start and stop must stand at 2. A missing or doubled stop thus
    // shows up under the case that caused it.
    std::size_t shows = 0;
    for (const Case& c :
         std::vector<Case>{{"watched out", Outcome::Success(), RewardedAdStatus::Ok},
                           {"closed early", Outcome::Cancel(), RewardedAdStatus::Cancel},
                           {"failed to show", Outcome::Failure(7, "no fill"), RewardedAdStatus::Error}}) {
        SCOPED_TRACE(c.name);
        // Queued before the request, so the next show takes this outcome.
        this->sdk.Script().Queue("show-rewarded", c.outcome);
        auto task = this->service.ShowRewardedAd(AdRewardType::FreeCubes);
        EXPECT_EQ(this->Run(task), c.expected);
        ++shows;
        EXPECT_EQ(this->bridge.CallCount("ANRSupervisor", "start"), shows);
        EXPECT_EQ(this->bridge.CallCount("ANRSupervisor", "stop"), shows);
        this->loop.RunFor(1.0);  // the next video loads
    }
    EXPECT_EQ(this->sdk.Calls().Count("Ads.ShowRewardedVideo"), 3u);
    EXPECT_EQ(this->bridge.CallCount("ANRSupervisor", "stop"), 3u)
        << "no second answer after the reward's close";
    std::size_t videoEvents = 0;
    for (const auto& event : this->analyticsSdk.Events()) {
        // Only events that name the advertisement unit are counted; other analytics events are
        // passed over.
        if (event.Text().find("unit-7") == std::string::npos) continue;
        ++videoEvents;
        EXPECT_THAT(event.Text(), ::testing::HasSubstr("FreeCubes"));
    }
    EXPECT_EQ(videoEvents, 3u) << "one per video shown";
}

TYPED_TEST(UnboundStrategy, WithNoVideoAvailableTheRequestAnswersErrorWithoutAnEvent) {
    // Set after the constructor has loaded a video: that one can still be shown, but no later load
    // ever finishes. The first request uses it up and the second finds none.
    this->sdk.Script().SetDefault("load-rewarded", Outcome::Never());
    auto first = this->service.ShowRewardedAd(AdRewardType::SaveMe);
    this->Run(first);
    this->loop.RunFor(1.0);
    // Taken once the first request is over, so that its own events are not mistaken for events of
    // the refused one.
    const std::size_t events = this->analyticsSdk.Events().size();
    auto task = this->service.ShowRewardedAd(AdRewardType::Ammo);
    // The loop is not stepped after the request, so the answer must already be there when the call
    // returns.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), RewardedAdStatus::Error);
    EXPECT_EQ(this->analyticsSdk.Events().size(), events);
    // One stop for the shown video and one for the refused request: the watchdog is stopped on
    // that road too.
    EXPECT_EQ(this->bridge.CallCount("ANRSupervisor", "stop"), 2u);
}

// Built by hand, not on the fixture, because the failing load has to be queued before Init asks
// for the first one, and the fixture's constructor already calls Init.
TEST(HuaweiPetalNotices, LoadsAndConsentFailuresAreLogged) {
    platform::loop::MainLoop loop;
    platform::sdk::AdMediationSdk sdk{loop};
    platform::sdk::AnalyticsSdk analyticsSdk{loop};
    Debug::DebugService quiet;
    Analytic::ByteBrewStrategy analyticStrategy{quiet, analyticsSdk};
    InterfacesAdapters::Analytic::AnalyticService analytics{analyticStrategy};
    corvel::testing::DebugLog log;
    HuaweiPetalStrategy strategy{log, analytics, sdk};
    sdk.Script().Queue("load-rewarded", Outcome::Failure(1));
    strategy.Init(Entities::Ads::AdConfiguration("unit", "Rewarded", "Interstitial"));
    loop.RunFor(0.5);
    EXPECT_TRUE(log.Has("Huawei Rewarded ad Failed to load 509"));
    // Asked for directly, the load leaves its notice at once, without a step of the loop.
    strategy.LoadRewardedAd();
    EXPECT_TRUE(log.Has(HuaweiPetalStrategy::LoadNotice));
    sdk.Script().Queue("consent", Outcome::Failure(3, "dialog refused"));
    strategy.ShowConsent();
    loop.RunFor(0.5);
    // Comparing the whole list shows that the refused consent is the only entry among the errors;
    // the failed load was logged, but not there.
    EXPECT_EQ(log.errors, std::vector<std::string>{"Huawei OnConsentFail:dialog refused"});
    // The queued failure served one load only, so the repeated load is free to succeed.
    loop.RunFor(31.0);  // the SDK tries the load again
    EXPECT_TRUE(log.Has("Huawei Rewarded ad loaded"));
}

}  // namespace
}  // namespace corvel::testing::monetization

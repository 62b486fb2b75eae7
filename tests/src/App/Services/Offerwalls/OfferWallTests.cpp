// The offerwall port: the bound strategy answers Ok inside the call; the SDK strategy on the
// offerwall stand-in, each road of a request (shown and answered by the next request outcome,
// content not ready, request failed), one answer per request, and the pace of repeated requests;
// the start step hands the configured identifiers over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/DataAccess/OfferWallConfigurationProvider.h"
#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Debug/DebugService.h"
#include "App/Services/Host/LoopHost.h"
#include "App/Services/Offerwalls/NoOfferWallsStrategy.h"
#include "App/Services/Offerwalls/TapJoyStrategy.h"
#include "Domain/UseCases/OfferWalls/InitOfferWallServiceUseCase.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "InterfacesAdapters/OfferWalls/OfferWallService.h"
#include "common/DebugLog.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/OfferwallSdk.h"

using namespace Corvel;
using namespace Corvel::App;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Offerwalls;

namespace corvel::testing::monetization {
namespace {

using platform::sdk::Outcome;
using Shared::AdRewardType;
using Shared::RewardedAdStatus;

// Covers the offerwall from the service down to the scripted SDK. A request goes through the
// service to a strategy, which answers by callback, and the service turns that into a task. The
// early tests use strategies that answer inside the call, so their tasks are complete on return.
// The SDK tests drive a loop by hand and compare the task with the SDK's recorded calls, the log
// and the analytics events. Failures are scripted before the step that is meant to meet them.
TEST(NoOfferWalls, TheTaskHoldsOkWhenItIsHandedBack) {
    platform::loop::MainLoop loop;
    corvel::testing::DebugLog log;
    NoOfferWallsStrategy strategy{log};
    InterfacesAdapters::OfferWalls::OfferWallService service{strategy};
    auto task = service.ShowOfferWall(AdRewardType::FreeCubes);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), RewardedAdStatus::Ok);
    // Compares the whole log, so a second line would fail as well. The count at the end shows that
    // the remaining calls log nothing.
    EXPECT_EQ(log.lines, std::vector<std::string>{"FAKE: NoOfferWallStrategy.ShowOfferWall"});
    // The rest does nothing and answers nothing.
    service.LoadOfferWall();
    service.ShowConsent();
    service.Init(Entities::OfferWalls::OfferwallConfiguration("key", "Offerwall"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// A strategy that answers twice: the service keeps the first answer.
class TwiceStrategy final : public InterfacesAdapters::OfferWalls::IOfferWallStrategy {
public:
    // Both answers arrive before the call returns. They differ, so a test can tell which one was
    // kept.
    void ShowOfferWall(Callback callback, AdRewardType) override {
        callback(RewardedAdStatus::Cancel);
        callback(RewardedAdStatus::Ok);
    }
    void LoadOfferWall() override {}
    void Init(Entities::OfferWalls::OfferwallConfiguration c) override {
        // Joins both values into one string, so the start-step test can check with one comparison
        // that neither was lost or swapped.
        configured = c.Id + "/" + c.PlacementId;
    }
    void ShowConsent() override {}
    std::string configured;
};

TEST(OfferWallServiceAnswers, OnlyTheFirstAnswerOfARequestCounts) {
    platform::loop::MainLoop loop;
    TwiceStrategy strategy;
    InterfacesAdapters::OfferWalls::OfferWallService service{strategy};
    auto task = service.ShowOfferWall(AdRewardType::PowerUp);
    ASSERT_TRUE(task.IsCompleted());
    // If the last answer won, this would be Ok.
    EXPECT_EQ(task.Result(), RewardedAdStatus::Cancel);
}

TEST(OfferWallStartStep, HandsTheAssetsUnitAndPlacementToTheServiceAfterTheProvidersWait) {
    platform::loop::MainLoop loop;
    Offerwalls::OfferwallConfigurationObject asset;
    // The three values differ, so taking the wrong field shows up in the joined result. The Ios
    // one must not be chosen here.
    asset._offerwallUnitId = "unit";
    asset._offerwallUnitIdIos = "other-platform";
    asset._offerwallPlacementId = "Wall";
    DataAccess::OfferWallConfigurationProvider provider{asset};
    TwiceStrategy strategy;
    InterfacesAdapters::OfferWalls::OfferWallService service{strategy};
    Corvel::App::Services::Host::LoopHost host{loop};
    Domain::UseCases::OfferWalls::InitOfferWallServiceUseCase start{service, provider, host};
    start.Initialize();
    // After 4 ms the provider is still waiting, so the strategy has not been configured. The
    // further 20 ms carry the loop past the wait.
    loop.Step(0.004f);
    EXPECT_EQ(strategy.configured, "");
    loop.RunFor(0.02);
    EXPECT_EQ(strategy.configured, "unit/Wall");
}

class SdkOfferWall : public ::testing::Test {
protected:
    SdkOfferWall() {
        sdk.SetDelivery({1, 0});
        // Analytics is made ready here so that events can be recorded. The offerwall itself waits
        // for Start, which lets a test script failures before the connection.
        analyticsSdk.Initialize();
        analytics.Init(Entities::Analytics::AnalyticsConfiguration(false));
    }
    void Start() {
        service.Init(Entities::OfferWalls::OfferwallConfiguration("app-key", "Offerwall"));
        // Gives the connection and the first content request time to be answered.
        loop.RunFor(0.1);
    }
    // Steps the loop until the task is answered or the limit in seconds is reached. A timeout is
    // reported as a failure and returns Cancel, so the result of an unfinished task is never read.
    // The callers expect Ok or Error, so their comparison fails too.
    RewardedAdStatus Run(platform::async::Task<RewardedAdStatus>& task, double limit = 20.0) {
        loop.RunUntil([&] { return task.IsCompleted(); }, limit);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : RewardedAdStatus::Cancel;
    }

    // Comes first because both SDKs are built on it; the strategy and the service follow what they
    // use.
    platform::loop::MainLoop loop;
    platform::sdk::OfferwallSdk sdk{loop};
    platform::sdk::AnalyticsSdk analyticsSdk{loop};
    corvel::testing::DebugLog log;
    Debug::DebugService quiet;
    Analytic::ByteBrewStrategy analyticStrategy{quiet, analyticsSdk};
    InterfacesAdapters::Analytic::AnalyticService analytics{analyticStrategy};
    TapJoyStrategy strategy{log, analytics, sdk};
    InterfacesAdapters::OfferWalls::OfferWallService service{strategy};
};

TEST_F(SdkOfferWall, InitConnectsThenCreatesThePlacementAndRequestsItsContent) {
    Start();
    // Requires exactly these calls in this order, so an extra request during start-up would fail
    // too.
    EXPECT_THAT(sdk.Calls().Names(), ::testing::ElementsAre("Offerwall.Connect", "Offerwall.CreatePlacement",
                                                            "Offerwall.RequestContent"));
    EXPECT_EQ(sdk.Calls().Records()[0].Arguments, "appKey=\"app-key\"");
    EXPECT_TRUE(sdk.IsContentReady("Offerwall"));
}

TEST_F(SdkOfferWall, ShownContentIsAnsweredByTheNextRequestOutcome) {
    struct Case {
        const char* name;
        Outcome nextRequest;
        RewardedAdStatus expected;
    };
    Start();
    // Both cases share one session. The failing one comes last, since nothing after it needs
    // content to be ready.
    for (const Case& c :
         std::vector<Case>{{"request succeeds", Outcome::Success(), RewardedAdStatus::Ok},
                           {"request fails", Outcome::Failure(3, "no offers"), RewardedAdStatus::Error}}) {
        SCOPED_TRACE(c.name);
        // The second case can show content only once the request following the first one has
        // loaded it again.
        ASSERT_TRUE(loop.RunUntil([&] { return sdk.IsContentReady("Offerwall"); }, 20.0));
        // The SDK's call record grows over the session, so each case compares against its own
        // starting count.
        const std::size_t shows = sdk.Calls().Count("Offerwall.ShowContent");
        // The request made in Start is already answered, so this outcome is left for the one that
        // follows the show. It has to be queued before the show to be met by it.
        sdk.Script().Queue("request", c.nextRequest);
        auto task = service.ShowOfferWall(AdRewardType::FreeCubes);
        // The task is still open when handed back: showing the content is not yet the answer.
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_EQ(Run(task), c.expected);
        EXPECT_EQ(sdk.Calls().Count("Offerwall.ShowContent"), shows + 1);
    }
    EXPECT_TRUE(log.Has("TapJoyOfferWallStrategy - ShowOfferWall - Available: True"));
    EXPECT_TRUE(log.Has("TapJoy Offerwall Strategy - Showed "));
    EXPECT_TRUE(log.Has("TapJoy Offerwall Strategy - HandlePlacementRequestFailure: no offers"));
    std::size_t offerwallEvents = 0;
    for (const auto& event : analyticsSdk.Events()) {
        // Other analytics events may be present; only the offerwall ones are counted and checked
        // for the reward type.
        if (event.Text().find("TapJoy OfferWall") == std::string::npos) continue;
        ++offerwallEvents;
        EXPECT_THAT(event.Text(), ::testing::HasSubstr("FreeCubes"));
    }
    // The case whose request failed counts as well, because its content had been shown.
    EXPECT_EQ(offerwallEvents, 2u) << "one per content shown";
}

TEST_F(SdkOfferWall, ContentNotReadyAnswersErrorAtOnceWithoutShowingOrAnEvent) {
    // Set before Start, so the very first content request already fails and no content becomes
    // ready.
    sdk.Script().SetDefault("request", Outcome::Failure(1, "offline"));
    Start();
    auto task = service.ShowOfferWall(AdRewardType::FreeCubes);
    ASSERT_TRUE(task.IsCompleted()) << "content starts counted as loaded: no wait";
    EXPECT_EQ(task.Result(), RewardedAdStatus::Error);
    EXPECT_EQ(sdk.Calls().Count("Offerwall.ShowContent"), 0u);
    EXPECT_TRUE(analyticsSdk.Events().empty());
    // The later failed outcomes find no pending request: nothing is answered twice.
    loop.RunFor(12.0);
}

TEST_F(SdkOfferWall, AFailingNetworkIsAskedAgainAtTheRequestPaceNotEveryFrame) {
    sdk.Script().SetDefault("request", Outcome::Failure(1, "offline"));
    Start();
    // The baseline includes the request made during Start, so only the repeats are compared.
    const std::size_t first = sdk.Calls().Count("Offerwall.RequestContent");
    // The pace is in milliseconds and the loop takes seconds. The run covers three periods plus
    // half a second, enough for the third repeat to arrive. Asking on every frame would give far
    // more than three.
    loop.RunFor(3 * TapJoyStrategy::RequestPaceMilliseconds / 1000.0 + 0.5);
    EXPECT_EQ(sdk.Calls().Count("Offerwall.RequestContent"), first + 3);
}

TEST_F(SdkOfferWall, AConnectionRefusedRequestsNothing) {
    sdk.Script().SetDefault("connect", Outcome::Failure(2, "bad key"));
    Start();
    // The refusal stops the sequence before any content is requested. A later show request is
    // still answered, with Error and inside the call, so the caller is not left waiting.
    EXPECT_EQ(sdk.Calls().Count("Offerwall.RequestContent"), 0u);
    auto task = service.ShowOfferWall(AdRewardType::FreeCubes);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), RewardedAdStatus::Error);
}

}  // namespace
}  // namespace corvel::testing::monetization

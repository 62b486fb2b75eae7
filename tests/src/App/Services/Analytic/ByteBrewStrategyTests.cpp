// What the bound analytics strategy sends to the analytics SDK for each call of the analytics
// port, and what it does before the SDK has started.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/Services/Analytic/ByteBrewStrategy.h"
#include "App/Services/Debug/DebugService.h"
#include "InterfacesAdapters/Analytic/AnalyticService.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/AnalyticsSdk.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Analytic;

namespace corvel::testing::app {
namespace {

using Shared::SolvaneLevelDifficulty;

// The constructor leaves the SDK unstarted, so a test can look at the time before the start; the
// others call Start() first. Most go through the port's service, while the range checks call the
// strategy itself.
class AnalyticsEvents : public ::testing::Test {
protected:
    // Starting takes a step of the loop, not just the call to Init. The assertion leaves only this
    // helper, so a test goes on even if the SDK did not start.
    void Start(bool validatePurchases = false) {
        service.Init(Entities::Analytics::AnalyticsConfiguration(validatePurchases));
        loop.Step(0.02f);
        ASSERT_TRUE(sdk.IsInitialized());
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& e : sdk.Events())
            texts.push_back(e.Text());
        return texts;
    }

    platform::loop::MainLoop loop;
    platform::sdk::AnalyticsSdk sdk{loop};
    Debug::DebugService debug;
    ByteBrewStrategy strategy{debug, sdk};
    InterfacesAdapters::Analytic::AnalyticService service{strategy};
};

// The progression calls also send a custom event, whose name joins the stage, the difficulty in
// lower case and the outcome: Level3 at Hard becomes Level3_hard_Completed. A completion carries
// its score as parameter, a start the number 1 and a failure 0. Events sent with SendEvent produce
// a custom event alone.
TEST_F(AnalyticsEvents, EachCallBecomesTheSdkEventsItStandsFor) {
    Start();
    struct Case {
        const char* name;
        // Takes the port's interface, not the concrete service, so the cases use only what callers
        // of the port can reach.
        std::function<void(Domain::UseCases::Analytics::IAnalyticsService&)> call;
        std::vector<std::string> custom;  // the custom events, "name parameters"
        std::vector<std::string> types;   // every event's type, in order
    };
    const std::vector<Case> cases = {
        {"started",
         [](auto& s) {
             s.SendLevelStartedEvent("Menus", "AppInitialization", SolvaneLevelDifficulty::Easy).Forget();
         },
         {"AppInitialization_easy_Started started=1"},
         {"progression", "custom"}},
        {"completed",
         [](auto& s) {
             s.SendLevelCompletedEvent("World1", "Level3", SolvaneLevelDifficulty::Hard, 1250).Forget();
         },
         {"Level3_hard_Completed score=1250"},
         {"progression", "custom"}},
        {"failed",
         [](auto& s) {
             s.SendLevelFailedEvent("Menus", "UserLogin", SolvaneLevelDifficulty::Normal).Forget();
         },
         {"UserLogin_normal_Failed failed=0"},
         {"progression", "custom"}},
        {"rewarded video",
         [](auto& s) { s.SendAdRewardedVideoEvent("SaveMe", "rewarded-1", "network").Forget(); },
         {"RewardedVideoSaveMe amount=1"},
         {"ad", "custom"}},
        {"custom int",
         [](auto& s) { s.SendEvent("DailyReward Day7", "Got", 1).Forget(); },
         {"DailyReward Day7 Got=1"},
         {"custom"}},
        {"custom float",
         [](auto& s) { s.SendEvent("Speed", "value", 0.5f).Forget(); },
         {"Speed value=0.5"},
         {"custom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The SDK keeps the events of all the cases in one list, so the size before the call marks
        // where this case's events begin.
        const std::size_t before = sdk.Events().size();
        c.call(service);
        std::vector<std::string> types;
        std::vector<std::string> custom;
        for (std::size_t i = before; i < sdk.Events().size(); ++i) {
            const auto& e = sdk.Events()[i];
            // Types are collected for every event, names and parameters for custom ones only. A
            // stray event of another kind therefore still fails the comparison of the types.
            types.push_back(e.Type);
            if (e.Type == "custom") custom.push_back(e.Name + " " + e.Field("parameters"));
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(custom, c.custom);
    }
}

TEST_F(AnalyticsEvents, AProgressionEventCarriesTheAreaTheStageAndForCompletionTheScore) {
    Start();
    service.SendLevelCompletedEvent("World2", "Level5", SolvaneLevelDifficulty::Normal, 300).Forget();
    ASSERT_FALSE(sdk.Events().empty());
    // The progression event goes out before the custom one, so it is the first in the list.
    const auto& e = sdk.Events().front();
    EXPECT_EQ(e.Name, "completed");
    EXPECT_THAT(e.Text(), ::testing::HasSubstr("World2"));
    // The difficulty is joined to the stage, not to the area, which is sent as a separate part.
    EXPECT_THAT(e.Text(), ::testing::HasSubstr("Level5_normal"));
    EXPECT_THAT(e.Text(), ::testing::HasSubstr("300"));
}

// With validation off, a purchase makes exactly one event and no custom one beside it. It names
// the store, and the signature handed to the call must not turn up in its text.
TEST_F(AnalyticsEvents, PurchasesGoOutWithoutReceiptUnlessValidationIsConfigured) {
    Start(false);
    service.SendInAppPurchaseEvent("USD", 4.99f, "iap_ak47", "IAP", "{receipt}", "sig").Forget();
    ASSERT_EQ(sdk.Events().size(), 1u);
    EXPECT_EQ(sdk.Events()[0].Name, "purchase");
    EXPECT_THAT(sdk.Events()[0].Text(), ::testing::HasSubstr("Google Play Store"));
    EXPECT_THAT(sdk.Events()[0].Text(), ::testing::Not(::testing::HasSubstr("sig")));
}

// Calls made before the start are dropped, not kept for later: three calls are made in all, and
// after the start only the last one has become an event.
TEST_F(AnalyticsEvents, NothingIsSentBeforeTheSdkHasStarted) {
    service.SendLevelStartedEvent("Menus", "AppInitialization", SolvaneLevelDifficulty::Easy).Forget();
    service.SendEvent("x", "y", 1).Forget();
    EXPECT_TRUE(sdk.Events().empty());
    Start();
    service.SendEvent("x", "y", 1).Forget();
    EXPECT_EQ(sdk.Events().size(), 1u);
}

// Casts make enum values that no enumerator has, and the strategy is called directly with them. An
// error must come out in place of an event with a made-up name.
TEST_F(AnalyticsEvents, AKindOrDifficultyOutsideItsRangeIsRefusedByName) {
    Start();
    try {
        strategy
            .SendProgressionEvent(Shared::AnalyticProgressionType::Started, "Menus", "L",
                                  static_cast<SolvaneLevelDifficulty>(7), 0)
            .Forget();
        // Reached only if nothing was thrown; without it a call that accepts the value would pass
        // the test unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        // The message is the bare name of the argument that was out of range.
        EXPECT_STREQ(e.what(), "difficulty");
    }
    EXPECT_THROW(strategy.SendAdTrackingEvent(static_cast<Shared::AnalyticAdType>(9), "e", "u", "n").Forget(),
                 std::out_of_range);
    EXPECT_THROW(strategy
                     .SendProgressionEvent(static_cast<Shared::AnalyticProgressionType>(5), "Menus", "L",
                                           SolvaneLevelDifficulty::Easy, 0)
                     .Forget(),
                 std::out_of_range);
    // Each refusal must come before the first event of its call goes out, so nothing half sent
    // remains.
    EXPECT_TRUE(sdk.Events().empty());
}

}  // namespace
}  // namespace corvel::testing::app

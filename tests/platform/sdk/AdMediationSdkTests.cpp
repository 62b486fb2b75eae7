/*
 * Checks the rewarded videos, interstitials, consent dialog and pause calls of AdMediationSdk
 * through the notifications it sends. The fixture writes each notification as a string into one
 * log, so a single comparison covers kind, order and argument. Answers arrive on the main loop
 * some frames after the request, so a test makes a call, runs frames and then takes the log. An
 * outcome queued under a request's name decides how the next such request ends. Rewarded videos
 * load by themselves after Init, while interstitials wait to be asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/AdMediationSdk.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;
using Events = std::vector<std::string>;

class AdMediationSdkTest : public ::testing::Test {
protected:
    AdMediationSdkTest() : ads(loop, Settings()) {
        ads.RewardedVideoAvailable.Add([this] { events.push_back("available"); });
        ads.RewardedVideoUnavailable.Add([this] { events.push_back("unavailable"); });
        ads.RewardedVideoShown.Add([this](const std::string& p) { events.push_back("shown " + p); });
        ads.RewardedVideoClicked.Add([this](const std::string& p) { events.push_back("clicked " + p); });
        ads.RewardedVideoRewarded.Add([this](const std::string& p) { events.push_back("rewarded " + p); });
        ads.RewardedVideoClosed.Add([this](const std::string& p) { events.push_back("closed " + p); });
        // Failures are logged by code alone, so the wording of an error can change without
        // breaking a test.
        ads.RewardedVideoShowFailed.Add(
            [this](const AdError& e) { events.push_back("show-failed " + std::to_string(e.Code)); });
        ads.InterstitialReady.Add([this] { events.push_back("i-ready"); });
        ads.InterstitialLoadFailed.Add(
            [this](const AdError& e) { events.push_back("i-load-failed " + std::to_string(e.Code)); });
        ads.InterstitialShown.Add([this](const std::string& p) { events.push_back("i-shown " + p); });
        ads.InterstitialShowFailed.Add(
            [this](const AdError& e) { events.push_back("i-show-failed " + std::to_string(e.Code)); });
        ads.InterstitialClosed.Add([this](const std::string& p) { events.push_back("i-closed " + p); });
        ads.ConsentDialogShown.Add([this] { events.push_back("consent-shown"); });
    }
    static AdsSettings Settings() {
        AdsSettings settings;
        // The 2 is the number of frames between a request and its answer; the RunFrames(2, Frame)
        // calls below depend on it.
        settings.Delivery = DeliveryTiming{2, 0};
        // A show for a name outside this list is refused, which the "Nowhere" request relies on.
        settings.Placements = {"Rewarded", "Inter"};
        settings.RetryLoadMilliseconds = 1000;
        return settings;
    }
    void InitAndLoad() {
        ads.Init("app-key");
        // Four frames are enough for Init and the first video load to be answered. The "available"
        // this causes is cleared below, so tests start with an empty log and a loaded video.
        loop.RunFrames(4, Frame);
        ASSERT_TRUE(ads.IsRewardedVideoAvailable());
        events.clear();
    }
    Events Take() {
        Events taken = std::move(events);
        // A moved-from vector is valid but its contents are unspecified, so it is cleared
        // explicitly before the next notifications are added.
        events.clear();
        return taken;
    }

    // Declared before the SDK, which is constructed with it and must be destroyed first.
    loop::MainLoop loop;
    AdMediationSdk ads;
    Events events;
};

TEST_F(AdMediationSdkTest, ARewardedVideoWatchedOutIsRewardedOnceOnTheLoopAndTheNextOneLoads) {
    InitAndLoad();
    ads.ShowRewardedVideo("Rewarded");
    EXPECT_TRUE(events.empty()) << "delivered inside the call";
    // The video is gone as soon as the show is asked for, before any notification.
    EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "a shown video is used up";
    loop.Step(Frame);
    EXPECT_TRUE(events.empty()) << "delivered before its two frames";
    loop.Step(Frame);
    EXPECT_EQ(Take(), (Events{"shown Rewarded", "rewarded Rewarded", "closed Rewarded"}));
    // The next load starts by itself after the close and takes its own two frames.
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"available"}));
    loop.RunFrames(30, Frame);
    EXPECT_TRUE(events.empty()) << "an answer was delivered twice";
}

struct ShowCase {
    const char* name;
    Outcome outcome;
    Events expected;
};

class RewardedShowOutcome : public AdMediationSdkTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(RewardedShowOutcome, GivesTheNotificationsOfThatRoad) {
    InitAndLoad();
    ads.Script().Queue("show-rewarded", GetParam().outcome);
    ads.ShowRewardedVideo("Rewarded");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), GetParam().expected);
}

// A cancelled video is shown and closed without a reward, a failed one reports only its code, and
// one that never answers leaves the log empty.
INSTANTIATE_TEST_SUITE_P(
    Roads, RewardedShowOutcome,
    ::testing::Values(ShowCase{"Cancel", Outcome::Cancel(), {"shown Rewarded", "closed Rewarded"}},
                      ShowCase{"Failure", Outcome::Failure(42, "broken"), {"show-failed 42"}},
                      ShowCase{"Never", Outcome::Never(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationSdkTest, ScriptedOutcomesAreTakenInTheOrderQueued) {
    InitAndLoad();
    ads.Script().Queue("show-rewarded", Outcome::Cancel());
    ads.Script().Queue("show-rewarded", Outcome::Success());
    ads.ShowRewardedVideo("Rewarded");
    loop.RunFrames(4, Frame);  // closed, then the next video loads
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("Rewarded");
    loop.RunFrames(2, Frame);
    // The first show takes the cancel and so has no reward; the second takes the success. The
    // "available" between them is the reload, which is not scripted here and succeeds.
    EXPECT_EQ(Take(), (Events{"shown Rewarded", "closed Rewarded", "available", "shown Rewarded",
                              "rewarded Rewarded", "closed Rewarded"}));
}

TEST_F(AdMediationSdkTest, RequestsTheSdkCannotServeFailToShowOnTheLoop) {
    ads.ShowRewardedVideo("Rewarded");  // before Init
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"show-failed " + std::to_string(AdErrorCodes::NotInitialized)}));

    InitAndLoad();
    ads.ShowRewardedVideo("Nowhere");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"show-failed " + std::to_string(AdErrorCodes::UnknownPlacement)}));
    EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "a refused show must not use the video up";

    // The first show never gets an answer and so stays in progress. The second is refused for that
    // reason, and its failure is the only entry in the log.
    ads.Script().Queue("show-rewarded", Outcome::Never());
    ads.ShowRewardedVideo("Rewarded");
    ads.ShowRewardedVideo("Rewarded");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"show-failed " + std::to_string(AdErrorCodes::ShowInProgress)}));
}

TEST_F(AdMediationSdkTest, AFailedLoadReportsNoVideoAndRetriesAfterTheRetryTimeOfRealTime) {
    // Queued before Init because Init itself starts the first load. Only that load fails; the
    // retry finds no scripted outcome left and succeeds.
    ads.Script().Queue("load-rewarded", Outcome::Failure(509, "no fill"));
    ads.Init("app-key");
    loop.RunFrames(4, Frame);
    EXPECT_EQ(Take(), (Events{"unavailable"}));
    ads.ShowRewardedVideo("Rewarded");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"show-failed " + std::to_string(AdErrorCodes::NothingLoaded)}));

    loop.SetTimeScale(0.0f);  // the SDK's own clock is real time
    // One second matches the retry time of 1000 ms. The three frames after it leave room for the
    // two-frame delivery of the new load. With the time scale at 0, a retry counted in game time
    // would never come.
    loop.RunFor(1.0, Frame);
    loop.RunFrames(3, Frame);
    EXPECT_EQ(Take(), (Events{"available"}));
}

TEST_F(AdMediationSdkTest, InterstitialsLoadShowAndCloseAndAreUsedUpByTheShow) {
    ads.Init("app-key");
    loop.RunFrames(4, Frame);
    Take();
    // Init has loaded a rewarded video by now but no interstitial, so the show below must fail
    // until a load is asked for.
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.ShowInterstitial("Inter");
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"i-show-failed " + std::to_string(AdErrorCodes::NothingLoaded)}));

    ads.LoadInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    loop.RunFrames(2, Frame);
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial("Inter");
    EXPECT_FALSE(ads.IsInterstitialReady());
    loop.RunFrames(2, Frame);
    // The log was not taken after the load, so "i-ready" comes first. An interstitial has no
    // reward between being shown and closed.
    EXPECT_EQ(Take(), (Events{"i-ready", "i-shown Inter", "i-closed Inter"}));

    ads.Script().Queue("load-interstitial", Outcome::Failure(7, "no fill"));
    ads.LoadInterstitial();
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"i-load-failed 7"}));
}

TEST_F(AdMediationSdkTest, ConsentAndPauseAreRecordedInCallOrder) {
    // Neither the pause nor the consent dialog needs Init. The pause state changes within the
    // call, while the dialog's notification waits for the loop.
    ads.OnApplicationPause(true);
    EXPECT_TRUE(ads.Paused());
    ads.ShowConsentDialog();
    ads.OnApplicationPause(false);
    EXPECT_FALSE(ads.Paused());
    EXPECT_TRUE(events.empty());
    loop.RunFrames(2, Frame);
    EXPECT_EQ(Take(), (Events{"consent-shown"}));
    // Calls are recorded when they are made, so the dialog stands between the two pause calls
    // although its notification came after both.
    EXPECT_EQ(ads.Calls().Text(),
              "Ads.OnApplicationPause(true)\nAds.ShowConsentDialog()\nAds.OnApplicationPause(false)\n");
}

}  // namespace
}  // namespace platform::sdk::testing

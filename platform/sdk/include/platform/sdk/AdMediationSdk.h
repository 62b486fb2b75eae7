#pragma once

// Stand-in for the ad-mediation SDK: rewarded videos and interstitials on named placements, the
// consent dialog and the application-pause hook.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/OutcomeScript.h"
#include "platform/sdk/SdkEvent.h"

namespace platform::sdk {

struct AdError {
    int Code = 0;
    std::string Message;
    bool operator==(const AdError&) const = default;
};

// The codes of the refusals the SDK makes by itself; a scripted failure carries its own code.
struct AdErrorCodes {
    static constexpr int NotInitialized = 501;
    static constexpr int NothingLoaded = 509;
    static constexpr int UnknownPlacement = 524;
    static constexpr int ShowInProgress = 526;
};

struct AdsSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;
    // Placement names the SDK knows; empty: every name is accepted.
    std::vector<std::string> Placements;
    bool ClickDuringShow = false;       // deliver Clicked between Shown and the end of a show
    int RetryLoadMilliseconds = 30000;  // real time before loading again after a failed load

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h), "placements" (list of
    // text), "clickDuringShow" (bool), "retryLoadMilliseconds" (int >= 0).
    // Throws SdkSettingsError for an unreadable file or a bad value.
    static AdsSettings Load(const std::string& path);
    static AdsSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// Every answer is a notification (the SdkEvent members below) delivered through the loop after the
// settings' DeliveryTiming, never inside the call. Each call takes its outcome from the script
// (settings file or test) under its call name, given at each call below.
//
// Requests the SDK refuses by itself (not initialised, nothing loaded, unknown placement, a show
// already running) answer ShowFailed / LoadFailed with the AdErrorCodes below, also after the
// delivery timing.
//
// Loop thread only. Once the loop is gone nothing more is delivered. The SDK must not be destroyed
// from inside one of its own notifications. Every call, queries included, is written to Calls() in order
// ("Ads.<Call>(<arguments>)").
class AdMediationSdk {
public:
    AdMediationSdk(loop::MainLoop& loop, AdsSettings settings = {});
    AdMediationSdk(const AdMediationSdk&) = delete;
    AdMediationSdk& operator=(const AdMediationSdk&) = delete;

    // ---- set-up
    //
    // Script "init". Success: initialised, then the first rewarded video loads. Otherwise
    // it stays uninitialised and says nothing, as the SDK does.
    void Init(const std::string& appKey);  // a second call is recorded and ignored
    void SetNetworkStateTracking(bool follow);
    bool Initialized() const { return _initialized; }  // not recorded: a state read for tests

    // ---- rewarded videos
    //
    // Script "load-rewarded" (the SDK's own loads). Success: a rewarded video becomes available
    // (RewardedVideoAvailable); otherwise RewardedVideoUnavailable, and the SDK tries again on its own after
    // RetryLoadMilliseconds of real time. Never: no answer, no retry. A shown rewarded video is used up:
    // IsRewardedVideoAvailable answers false from the show on, and the next one loads once the show has ended
    // (Closed or ShowFailed). The availability notifications come only from loads, so a show itself never
    // reports "unavailable".
    bool IsRewardedVideoAvailable();
    // Script "show-rewarded". Success: Shown, [Clicked], Rewarded, Closed (the player watched it out);
    // Cancel: Shown, Closed, no reward (closed early); Failure: ShowFailed with the
    // outcome's code and message; Never: nothing at all.
    void ShowRewardedVideo(const std::string& placement);

    // ---- interstitials
    //
    // Script "load-interstitial". Success: InterstitialReady; Failure or Cancel: InterstitialLoadFailed.
    void LoadInterstitial();
    bool IsInterstitialReady();
    // Script "show-interstitial". Success or Cancel: Shown, [Clicked], Closed; Failure: ShowFailed.
    void ShowInterstitial(const std::string& placement);

    // ---- consent and application state
    //
    // Script "consent". Success or Cancel: ConsentDialogShown; Failure: ConsentDialogFailed.
    void ShowConsentDialog();
    // The application's pause (true) and resume (false); the SDK keeps the last flag.
    void OnApplicationPause(bool paused);
    bool Paused() const { return _paused; }

    // ---- notifications
    SdkEvent<> RewardedVideoAvailable;
    SdkEvent<> RewardedVideoUnavailable;
    SdkEvent<std::string> RewardedVideoShown;     // placement
    SdkEvent<std::string> RewardedVideoClicked;   // placement
    SdkEvent<std::string> RewardedVideoRewarded;  // placement
    SdkEvent<std::string> RewardedVideoClosed;    // placement
    SdkEvent<AdError> RewardedVideoShowFailed;
    SdkEvent<> InterstitialReady;
    SdkEvent<AdError> InterstitialLoadFailed;
    SdkEvent<std::string> InterstitialShown;
    SdkEvent<std::string> InterstitialClicked;
    SdkEvent<AdError> InterstitialShowFailed;
    SdkEvent<std::string> InterstitialClosed;
    SdkEvent<> ConsentDialogShown;
    SdkEvent<AdError> ConsentDialogFailed;

    // ---- for tests
    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }
    CallbackQueue& Deliveries() { return _queue; }

private:
    void LoadRewarded();
    bool KnownPlacement(const std::string& placement) const;

    AdsSettings _settings;
    CallbackQueue _queue;
    CallLog _calls;
    bool _initStarted = false;
    bool _initialized = false;
    bool _rewardedAvailable = false;
    bool _rewardedLoading = false;
    bool _rewardedShowing = false;
    bool _interstitialReady = false;
    bool _interstitialLoading = false;
    bool _interstitialShowing = false;
    bool _paused = false;
};

}  // namespace platform::sdk

/*
 * Runs rewarded and interstitial ads as coroutines, while SDK notifications deliver the outcome. A
 * rewarded request parks its callback in one shared member, and the reward, close and show-failure
 * handlers all settle it through Answer. Init must come first: it subscribes those handlers and
 * stores the placements the coroutines read. Unfinished coroutines are held in a list owned by the
 * strategy.
 */
#include "App/Services/Ads/IronSourceStrategy.h"

#include <algorithm>

#include "Shared/EnumTraits.h"
#include "platform/async/Waits.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/NativeBridge.h"

namespace Corvel::App::Services::Ads {

using Shared::RewardedAdStatus;

IronSourceStrategy::IronSourceStrategy(Domain::Services::Debug::IDebugService& debugService,
                                       Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                                       platform::sdk::AdMediationSdk& sdk,
                                       platform::sdk::NativeBridge& bridge)
    : _debugService(debugService), _analyticsService(analyticsService), _sdk(sdk), _bridge(bridge) {}

IronSourceStrategy::~IronSourceStrategy() {
    // The order of the lists is the order of Init's subscriptions below.
    if (_subscriptions.size() != 5) return;
    _sdk.RewardedVideoUnavailable.Remove(_subscriptions[0]);
    _sdk.RewardedVideoShowFailed.Remove(_subscriptions[1]);
    _sdk.RewardedVideoRewarded.Remove(_subscriptions[2]);
    _sdk.RewardedVideoClosed.Remove(_subscriptions[3]);
    _sdk.InterstitialClosed.Remove(_subscriptions[4]);
}

// Settles the pending request at most once. The member is cleared before the call, so a callback
// that starts a new request cannot have its successor wiped out. When a reward is followed by the
// close, the first answers Ok and the second finds no callback, so no Cancel follows.
void IronSourceStrategy::Answer(RewardedAdStatus status) {
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(status);
}

void IronSourceStrategy::Init(Entities::Ads::AdConfiguration config) {
    _sdk.Init(config.Id);
    _sdk.SetNetworkStateTracking(true);
    // A repeated Init refreshes the placements and loads an interstitial again, but does not add
    // the handlers twice; doubled handlers would, for example, load two interstitials per close.
    if (_subscriptions.empty()) {
        _subscriptions.push_back(_sdk.RewardedVideoUnavailable.Add(
            [this] { _bridge.FindClass(platform::sdk::NativeBridge::WatchdogClass).CallStatic("stop"); }));
        _subscriptions.push_back(_sdk.RewardedVideoShowFailed.Add(
            [this](const platform::sdk::AdError&) { Answer(RewardedAdStatus::Error); }));
        _subscriptions.push_back(
            _sdk.RewardedVideoRewarded.Add([this](const std::string&) { Answer(RewardedAdStatus::Ok); }));
        // Closed before its reward: the player left the video; without this the caller would wait for ever.
        _subscriptions.push_back(
            _sdk.RewardedVideoClosed.Add([this](const std::string&) { Answer(RewardedAdStatus::Cancel); }));
        _subscriptions.push_back(
            _sdk.InterstitialClosed.Add([this](const std::string&) { _sdk.LoadInterstitial(); }));
    }
    _placementId = config.PlacementId;
    _placementIdInterstitial = config.PlacementIdInterstitial;
    _sdk.LoadInterstitial();
}

// Finished routines are dropped on each call, so the list does not grow with every ad shown. A
// routine that completed without suspending is not stored at all.
void IronSourceStrategy::Keep(platform::async::Task<> routine) {
    std::erase_if(_routines, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    if (!routine.IsCompleted()) _routines.push_back(std::move(routine));
}

void IronSourceStrategy::ShowRewardedAd(Callback callback, Shared::AdRewardType type) {
    Keep(ShowRewarded(std::move(callback), type));
}

platform::async::Task<> IronSourceStrategy::ShowRewarded(Callback callback, Shared::AdRewardType type) {
    _debugService.Log(std::string("IronSourceStrategy - ShowRewardedAd"));
    co_await platform::async::NextFrame();
    _debugService.Log(std::string("IronSourceStrategy - ShowRewardedAd - Loaded"));
    const bool available = _sdk.IsRewardedVideoAvailable();
    _debugService.Log(std::string("IronSourceStrategy - ShowRewardedAd - Available: ") +
                      (available ? "True" : "False"));
    if (!available) {
        _callback = nullptr;
        // Called directly rather than through Answer, because this callback was never made the
        // pending one.
        if (callback) callback(RewardedAdStatus::Error);
        co_return;
    }
    // Stored before the video is shown, so a failure reported during the show call already finds
    // its callback.
    _callback = std::move(callback);
    _debugService.Log(std::string("IronSourceStrategy - ShowRewardedAd - Showing"));
    // The show waits for the analytics event to complete.
    co_await _analyticsService.SendAdRewardedVideoEvent(Shared::EnumToText(type), _placementId, AdNetwork);
    _sdk.ShowRewardedVideo(_placementId);
}

void IronSourceStrategy::ShowInterstitialAd() {
    Keep(ShowInterstitial());
}

platform::async::Task<> IronSourceStrategy::ShowInterstitial() {
    _debugService.Log(std::string("IronSourceStrategy - ShowInterstitialAd"));
    auto ready = [this] { return _sdk.IsInterstitialReady(); };
    co_await platform::async::WaitUntil(ready);
    _debugService.Log(std::string("IronSourceStrategy - ShowInterstitialAd - Loaded"));
    _debugService.Log(std::string("IronSourceStrategy - ShowInterstitialAd - Showing"));
    // The placement is read after the wait, so an Init that ran meanwhile decides which one is
    // used.
    _sdk.ShowInterstitial(_placementIdInterstitial);
}

}  // namespace Corvel::App::Services::Ads

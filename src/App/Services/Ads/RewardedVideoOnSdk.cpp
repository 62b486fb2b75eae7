/*
 * Turns three SDK events into one answer for the single pending callback. The constructor
 * subscribes, Show either refuses at once or starts ShowVideo, and whichever event arrives first
 * takes the callback through Answer.
 */
#include "App/Services/Ads/RewardedVideoOnSdk.h"

#include <utility>

#include "Shared/EnumTraits.h"
#include "platform/sdk/AdMediationSdk.h"

namespace Corvel::App::Services::Ads {

using Shared::RewardedAdStatus;

RewardedVideoOnSdk::RewardedVideoOnSdk(platform::sdk::AdMediationSdk& sdk,
                                       Domain::UseCases::Analytics::IAnalyticsService& analytics,
                                       std::string adNetwork)
    : _sdk(sdk), _analytics(analytics), _adNetwork(std::move(adNetwork)) {
    // The handlers capture this, and the order of these three pushes fixes the indexes that the
    // destructor uses to remove them.
    _subscriptions.push_back(
        _sdk.RewardedVideoRewarded.Add([this](const std::string&) { Answer(RewardedAdStatus::Ok); }));
    _subscriptions.push_back(_sdk.RewardedVideoShowFailed.Add(
        [this](const platform::sdk::AdError&) { Answer(RewardedAdStatus::Error); }));
    _subscriptions.push_back(
        _sdk.RewardedVideoClosed.Add([this](const std::string&) { Answer(RewardedAdStatus::Cancel); }));
}

RewardedVideoOnSdk::~RewardedVideoOnSdk() {
    _sdk.RewardedVideoRewarded.Remove(_subscriptions[0]);
    _sdk.RewardedVideoShowFailed.Remove(_subscriptions[1]);
    _sdk.RewardedVideoClosed.Remove(_subscriptions[2]);
}

void RewardedVideoOnSdk::Answer(RewardedAdStatus status) {
    // The callback is taken out before it runs, so it may call Show again without its new request
    // being wiped. It also means a close after the reward finds nothing pending and sends no
    // Cancel after the Ok.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(status);
}

void RewardedVideoOnSdk::Show(Callback callback, Shared::AdRewardType type, const std::string& placement) {
    if (!_sdk.IsRewardedVideoAvailable()) {
        _callback = nullptr;
        if (callback) callback(RewardedAdStatus::Error);
        return;
    }
    _routines.Start(ShowVideo(std::move(callback), type, placement));
}

// Callback and placement are taken by value because the coroutine outlives the call to Show, whose
// placement is only a reference.
platform::async::Task<> RewardedVideoOnSdk::ShowVideo(Callback callback, Shared::AdRewardType type,
                                                      std::string placement) {
    _callback = std::move(callback);
    co_await _analytics.SendAdRewardedVideoEvent(Shared::EnumToText(type), placement, _adNetwork);
    _sdk.ShowRewardedVideo(placement);
}

}  // namespace Corvel::App::Services::Ads

/*
 * Connects the SDK's rewarded, load and consent notifications to the strategy. Rewarded requests
 * go to the RewardedVideoOnSdk member, while this class only logs the notifications it subscribes
 * to. The subscriptions last from constructor to destructor, independent of Init. Init must still
 * run before a rewarded request, since it sets the unit id used as the placement.
 */
#include "App/Services/Ads/HuaweiPetalStrategy.h"

#include <utility>

#include "platform/sdk/AdMediationSdk.h"

namespace Corvel::App::Services::Ads {

HuaweiPetalStrategy::HuaweiPetalStrategy(Domain::Services::Debug::IDebugService& debugService,
                                         Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                                         platform::sdk::AdMediationSdk& sdk)
    : _debugService(debugService),
      _analyticsService(analyticsService),
      _sdk(sdk),
      _rewarded(sdk, analyticsService, AdNetwork) {
    // The handlers capture this, so they must be removed before the object goes. The destructor
    // finds each token by position, so the order of these three additions matters.
    _subscriptions.push_back(_sdk.RewardedVideoAvailable.Add([this] { OnRewardedAdLoaded(); }));
    // The SDK reports a failed load without a reason: it counts as nothing loaded.
    _subscriptions.push_back(_sdk.RewardedVideoUnavailable.Add(
        [this] { OnRewardedAdFailedToLoad(platform::sdk::AdErrorCodes::NothingLoaded); }));
    _subscriptions.push_back(_sdk.ConsentDialogFailed.Add(
        [this](const platform::sdk::AdError& error) { OnConsentFail(error.Message); }));
}

HuaweiPetalStrategy::~HuaweiPetalStrategy() {
    // Positions 0, 1 and 2 match the constructor's order and always exist, because the constructor
    // adds all three. A new subscription needs its own removal here.
    _sdk.RewardedVideoAvailable.Remove(_subscriptions[0]);
    _sdk.RewardedVideoUnavailable.Remove(_subscriptions[1]);
    _sdk.ConsentDialogFailed.Remove(_subscriptions[2]);
}

void HuaweiPetalStrategy::Init(Entities::Ads::AdConfiguration config) {
    _adUnitId = config.Id;
    _sdk.Init(_adUnitId);
}

void HuaweiPetalStrategy::ShowRewardedAd(Callback callback, Shared::AdRewardType type) {
    _debugService.Log(std::string("HuaweiPetalStrategy - ShowRewardedAd"));
    _rewarded.Show(std::move(callback), type, _adUnitId);
}

void HuaweiPetalStrategy::LoadRewardedAd() {
    _debugService.Log(std::string(LoadNotice));
}

void HuaweiPetalStrategy::ShowConsent() {
    _sdk.ShowConsentDialog();
}

void HuaweiPetalStrategy::OnRewardedAdFailedToLoad(int code) {
    _debugService.Log("Huawei Rewarded ad Failed to load " + std::to_string(code));
}

void HuaweiPetalStrategy::OnRewardedAdLoaded() {
    _debugService.Log(std::string("Huawei Rewarded ad loaded"));
}

// Logged as an error, whereas a failed load goes to the ordinary log.
void HuaweiPetalStrategy::OnConsentFail(const std::string& description) {
    _debugService.LogError("Huawei OnConsentFail:" + description);
}

}  // namespace Corvel::App::Services::Ads

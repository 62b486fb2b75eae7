/*
 * Hands the whole rewarded flow to its RewardedVideoOnSdk member, which works on the same SDK and
 * analytics service. Init has to come before a rewarded request, because until then the unit id
 * passed as the placement is empty.
 */
#include "App/Services/Ads/AdMobStrategy.h"

#include <utility>

#include "platform/sdk/AdMediationSdk.h"

namespace Corvel::App::Services::Ads {

AdMobStrategy::AdMobStrategy(Domain::Services::Debug::IDebugService& debugService,
                             Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                             platform::sdk::AdMediationSdk& sdk)
    : _debugService(debugService),
      _analyticsService(analyticsService),
      _sdk(sdk),
      _rewarded(sdk, analyticsService, AdNetwork) {}

void AdMobStrategy::Init(Entities::Ads::AdConfiguration config) {
    _adUnitId = config.Id;
    InitializeAdmob();
}

void AdMobStrategy::InitializeAdmob() {
    _sdk.Init(_adUnitId);
}

void AdMobStrategy::ShowRewardedAd(Callback callback, Shared::AdRewardType type) {
    _debugService.Log(std::string("AdMobStrategy - ShowRewardedAd"));
    // The callback is moved on, so this class tracks no pending request itself.
    _rewarded.Show(std::move(callback), type, _adUnitId);
}

}  // namespace Corvel::App::Services::Ads

#pragma once

// An alternative advertisement strategy (bound nowhere: the application binds IronSourceStrategy).
// Init keeps the configured unit id and starts the SDK with it; a rewarded request shows a video
// on the unit id as its placement and answers as RewardedVideoOnSdk says (never left unanswered).
// Interstitials, loading and the consent dialog do nothing. Main thread only.

#include <string>

#include "App/Services/Ads/RewardedVideoOnSdk.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/Ads/IAdStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Ads {

class AdMobStrategy final : public InterfacesAdapters::Ads::IAdStrategy {
public:
    static constexpr const char* AdNetwork = "Local Ad Network";  // the network label of the analytics events

    AdMobStrategy(Domain::Services::Debug::IDebugService& debugService,
                  Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                  platform::sdk::AdMediationSdk& sdk);

    void ShowRewardedAd(Callback callback, Shared::AdRewardType type) override;
    void ShowInterstitialAd() override {}
    void LoadRewardedAd() override {}
    void Init(Entities::Ads::AdConfiguration config) override;
    void ShowConsent() override {}

private:
    void InitializeAdmob();

    std::string _adUnitId;
    Domain::Services::Debug::IDebugService& _debugService;
    [[maybe_unused]] Domain::UseCases::Analytics::IAnalyticsService&
        _analyticsService;  // the rewarded road sends its events
    platform::sdk::AdMediationSdk& _sdk;
    RewardedVideoOnSdk _rewarded;
};

}  // namespace Corvel::App::Services::Ads

template <>
struct platform::di::Inject<Corvel::App::Services::Ads::AdMobStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    platform::sdk::AdMediationSdk>;
};

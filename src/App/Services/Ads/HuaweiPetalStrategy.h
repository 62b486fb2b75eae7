#pragma once

// An alternative advertisement strategy (bound nowhere: the application binds IronSourceStrategy).

#include <cstdint>
#include <string>
#include <vector>

#include "App/Services/Ads/RewardedVideoOnSdk.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/Ads/IAdStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Ads {

// Interstitials do nothing. Main thread only.
class HuaweiPetalStrategy final : public InterfacesAdapters::Ads::IAdStrategy {
public:
    static constexpr const char* AdNetwork =
        "Local Second Ad Network";  // the network label of the analytics events
    static constexpr const char* LoadNotice = "Huawei Rewarded ad loading on slot RewardedSlot";

    HuaweiPetalStrategy(Domain::Services::Debug::IDebugService& debugService,
                        Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                        platform::sdk::AdMediationSdk& sdk);
    ~HuaweiPetalStrategy() override;

    // Shows a video on the unit id as its placement and answers as RewardedVideoOnSdk says (never left
    // unanswered).
    void ShowRewardedAd(Callback callback, Shared::AdRewardType type) override;
    void ShowInterstitialAd() override {}
    // Logs the load notice of its ad slot (the SDK loads by itself).
    void LoadRewardedAd() override;
    // Keeps the configured unit id and starts the SDK with it.
    void Init(Entities::Ads::AdConfiguration config) override;
    // Opens the SDK's consent dialog.
    void ShowConsent() override;

private:
    // The SDK's load and consent notifications are logged: a loaded video "Huawei Rewarded ad loaded", a
    // failed load "Huawei Rewarded ad Failed to load {code}", a failed consent dialog the error
    // "Huawei OnConsentFail:" and its description.
    void OnRewardedAdFailedToLoad(int code);
    void OnRewardedAdLoaded();
    void OnConsentFail(const std::string& description);

    std::string _adUnitId;
    Domain::Services::Debug::IDebugService& _debugService;
    [[maybe_unused]] Domain::UseCases::Analytics::IAnalyticsService&
        _analyticsService;  // the rewarded road sends its events
    platform::sdk::AdMediationSdk& _sdk;
    RewardedVideoOnSdk _rewarded;
    std::vector<std::uint64_t> _subscriptions;
};

}  // namespace Corvel::App::Services::Ads

template <>
struct platform::di::Inject<Corvel::App::Services::Ads::HuaweiPetalStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    platform::sdk::AdMediationSdk>;
};

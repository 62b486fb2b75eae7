/*
 * Stands in for an ad network by granting the reward without showing anything. ShowRewardedAd logs
 * the request and answers through the callback before it returns, so a caller must be ready for
 * its callback to run inside the call. The remaining operations do nothing.
 */
#pragma once

// Shows no advertisement: every rewarded request answers Ok at once. Bound nowhere.

#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/Ads/IAdStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Ads {

class NoAdsStrategy final : public InterfacesAdapters::Ads::IAdStrategy {
public:
    explicit NoAdsStrategy(Domain::Services::Debug::IDebugService& debugService)
        : _debugService(debugService) {}
    void ShowRewardedAd(Callback callback, Shared::AdRewardType) override {
        _debugService.Log(std::string("FAKE: NoAdsStrategy.ShowRewardedAd"));
        // An empty callback is allowed: the request is then only logged.
        if (callback) callback(Shared::RewardedAdStatus::Ok);
    }
    void ShowInterstitialAd() override {}
    void LoadRewardedAd() override {}
    void Init(Entities::Ads::AdConfiguration) override {}
    void ShowConsent() override {}

private:
    Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::App::Services::Ads

// Args lists the constructor's parameter types, so the two must change together.
template <>
struct platform::di::Inject<Corvel::App::Services::Ads::NoAdsStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};

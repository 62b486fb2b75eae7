#pragma once

// The advertisement strategy the application binds, on the ad-mediation SDK.

#include <string>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/Ads/IAdStrategy.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform::sdk {
class AdMediationSdk;
class NativeBridge;
}  // namespace platform::sdk

namespace Corvel::App::Services::Ads {

// At most one pending rewarded callback. Main thread only.
class IronSourceStrategy final : public InterfacesAdapters::Ads::IAdStrategy {
public:
    static constexpr const char* AdNetwork =
        "Local Ad Mediation";  // the network label of the analytics events

    IronSourceStrategy(Domain::Services::Debug::IDebugService& debugService,
                       Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                       platform::sdk::AdMediationSdk& sdk, platform::sdk::NativeBridge& bridge);
    ~IronSourceStrategy() override;

    // One frame later, when a rewarded video is available, the callback becomes the pending one
    // (replacing an earlier one), the rewarded-video analytics event is sent and the video shows; the
    // reward answers Ok, a failure to show Error, and a video closed before its reward Cancel, so that no
    // caller waits for ever. With none available it answers Error at once.
    void ShowRewardedAd(Callback callback, Shared::AdRewardType type) override;
    // Waits (once a frame, no time-out) until an interstitial is ready, then shows it; each closed
    // interstitial loads the next.
    void ShowInterstitialAd() override;
    // LoadRewardedAd and ShowConsent do nothing (the SDK loads rewarded videos by itself).
    void LoadRewardedAd() override {}
    // The SDK starts with the application key, follows the device's network state, and its
    // notifications are subscribed; the first interstitial loads.
    void Init(Entities::Ads::AdConfiguration config) override;
    void ShowConsent() override {}

private:
    platform::async::Task<> ShowRewarded(Callback callback, Shared::AdRewardType type);
    platform::async::Task<> ShowInterstitial();
    void Answer(Shared::RewardedAdStatus status);
    void Keep(platform::async::Task<> routine);

    Callback _callback;
    std::string _placementId;
    std::string _placementIdInterstitial;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    platform::sdk::AdMediationSdk& _sdk;
    platform::sdk::NativeBridge& _bridge;
    std::vector<std::uint64_t> _subscriptions;
    std::vector<platform::async::Task<>> _routines;  // stop with this object
};

}  // namespace Corvel::App::Services::Ads

template <>
struct platform::di::Inject<Corvel::App::Services::Ads::IronSourceStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    platform::sdk::AdMediationSdk, platform::sdk::NativeBridge>;
};

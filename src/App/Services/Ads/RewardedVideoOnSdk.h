#pragma once

// The rewarded-video road that the strategies bound nowhere share on the ad-mediation SDK: one
// pending callback; a request with no video available answers Error inside the call; otherwise the
// callback becomes the pending one (replacing an earlier one), the rewarded-video analytics event
// is sent and the video shows on the given placement. The reward answers Ok, a failure to show
// Error, and a video closed before its reward Cancel, so that no caller waits for ever.
// Main thread only; a request still on its way stops with this object.

#include <cstdint>
#include <string>
#include <vector>

#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/Ads/IAdStrategy.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"

namespace platform::sdk {
class AdMediationSdk;
}

namespace Corvel::App::Services::Ads {

class RewardedVideoOnSdk {
public:
    using Callback = InterfacesAdapters::Ads::IAdStrategy::Callback;

    RewardedVideoOnSdk(platform::sdk::AdMediationSdk& sdk,
                       Domain::UseCases::Analytics::IAnalyticsService& analytics, std::string adNetwork);
    ~RewardedVideoOnSdk();
    RewardedVideoOnSdk(const RewardedVideoOnSdk&) = delete;
    RewardedVideoOnSdk& operator=(const RewardedVideoOnSdk&) = delete;

    void Show(Callback callback, Shared::AdRewardType type, const std::string& placement);

private:
    platform::async::Task<> ShowVideo(Callback callback, Shared::AdRewardType type, std::string placement);
    void Answer(Shared::RewardedAdStatus status);

    platform::sdk::AdMediationSdk& _sdk;
    Domain::UseCases::Analytics::IAnalyticsService& _analytics;
    std::string _adNetwork;
    Callback _callback;
    std::vector<std::uint64_t> _subscriptions;
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::App::Services::Ads

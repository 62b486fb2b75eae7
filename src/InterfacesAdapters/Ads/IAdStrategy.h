#pragma once

// One ad-mediation network behind the advertisement port. Every operation returns at once; a
// rewarded request is answered later through its callback. Main thread only.

#include <functional>

#include "Entities/Ads/AdConfiguration.h"
#include "Shared/AdRewardType.h"
#include "Shared/RewardedAdStatus.h"

namespace Corvel::InterfacesAdapters::Ads {

class IAdStrategy {
public:
    using Callback = std::function<void(Shared::RewardedAdStatus)>;
    virtual ~IAdStrategy() = default;

    virtual void ShowRewardedAd(Callback callback, Shared::AdRewardType type) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void Init(Entities::Ads::AdConfiguration config) = 0;
    virtual void ShowConsent() = 0;
};

}  // namespace Corvel::InterfacesAdapters::Ads

#pragma once

// The advertisement port: rewarded videos (answered with their status), interstitials, the
// consent dialog and the start with the configured identifiers. Main thread only.

#include "Entities/Ads/AdConfiguration.h"
#include "Shared/AdRewardType.h"
#include "Shared/RewardedAdStatus.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Ads {

class IAdService {
public:
    virtual ~IAdService() = default;

    virtual platform::async::Task<Shared::RewardedAdStatus> ShowRewardedAd(Shared::AdRewardType type) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowConsent() = 0;
    virtual void Init(Entities::Ads::AdConfiguration config) = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads

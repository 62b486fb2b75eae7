#pragma once

// Shows a rewarded advertisement for a placement and reports its status to the callback; every
// caller treats a status other than Ok as no reward. Bound by the rewarded-advertisement use case.

#include <functional>

#include "Shared/AdRewardType.h"
#include "Shared/RewardedAdStatus.h"

namespace Corvel::Domain::UseCases::Ads {

class IShowRewardedAd {
public:
    virtual ~IShowRewardedAd() = default;
    virtual void Show(std::function<void(Shared::RewardedAdStatus)> callback, Shared::AdRewardType type) = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads

#pragma once

// Shows a rewarded advertisement for a placement and reports its status to the callback. Returns
// at once; the advertisement runs on by itself. Callers treat every status but Ok as no reward.
// Main thread only.

#include <functional>

#include "Shared/AdRewardType.h"
#include "Shared/RewardedAdStatus.h"

namespace Corvel::Domain::UseCases::Ads {

class IShowRewardedAd {
public:
    using Callback = std::function<void(Shared::RewardedAdStatus)>;
    virtual ~IShowRewardedAd() = default;

    virtual void Show(Callback callback, Shared::AdRewardType type) = 0;
};

}  // namespace Corvel::Domain::UseCases::Ads

#pragma once

// One offerwall network behind the offerwall port. Every operation returns at once; a request is
// answered later through its callback, at most once. Main thread only.

#include <functional>

#include "Entities/OfferWalls/OfferwallConfiguration.h"
#include "Shared/AdRewardType.h"
#include "Shared/RewardedAdStatus.h"

namespace Corvel::InterfacesAdapters::OfferWalls {

class IOfferWallStrategy {
public:
    using Callback = std::function<void(Shared::RewardedAdStatus)>;
    virtual ~IOfferWallStrategy() = default;

    virtual void ShowOfferWall(Callback callback, Shared::AdRewardType type) = 0;
    virtual void LoadOfferWall() = 0;
    virtual void Init(Entities::OfferWalls::OfferwallConfiguration config) = 0;
    virtual void ShowConsent() = 0;
};

}  // namespace Corvel::InterfacesAdapters::OfferWalls

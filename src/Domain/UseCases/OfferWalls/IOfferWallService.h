#pragma once

// The offerwall port: show the offerwall for a placement kind and learn how it ended, load its
// content, the consent dialog, and the start with the configured identifiers. Main thread only;
// every operation returns at once (ShowOfferWall's answer comes through its task).

#include "Entities/OfferWalls/OfferwallConfiguration.h"
#include "Shared/AdRewardType.h"
#include "Shared/RewardedAdStatus.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::OfferWalls {

class IOfferWallService {
public:
    virtual ~IOfferWallService() = default;

    // Completes with the status the bound strategy reports, once per request.
    virtual platform::async::Task<Shared::RewardedAdStatus> ShowOfferWall(Shared::AdRewardType type) = 0;
    virtual void LoadOfferWall() = 0;
    virtual void ShowConsent() = 0;
    virtual void Init(Entities::OfferWalls::OfferwallConfiguration config) = 0;
};

}  // namespace Corvel::Domain::UseCases::OfferWalls

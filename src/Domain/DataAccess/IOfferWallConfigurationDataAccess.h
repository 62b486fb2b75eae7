#pragma once

// The settings of the offerwall, copied from its configuration asset. Each call waits 10 ms (real time)
// and builds a new record from the asset's current values; nothing is cached and nothing fails.
// Main thread only.

#include "Entities/OfferWalls/OfferwallConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IOfferWallConfigurationDataAccess {
public:
    virtual ~IOfferWallConfigurationDataAccess() = default;

    virtual platform::async::Task<Entities::OfferWalls::OfferwallConfiguration> GetConfiguration() = 0;
};

}  // namespace Corvel::Domain::DataAccess

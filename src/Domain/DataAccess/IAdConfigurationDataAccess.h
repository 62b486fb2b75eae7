#pragma once

// The settings of the advertisement service, copied from its configuration asset. Each call waits 10 ms (real
// time) and builds a new record from the asset's current values; nothing is cached and nothing fails. Main
// thread only.

#include "Entities/Ads/AdConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IAdConfigurationDataAccess {
public:
    virtual ~IAdConfigurationDataAccess() = default;

    virtual platform::async::Task<Entities::Ads::AdConfiguration> GetConfiguration() = 0;
};

}  // namespace Corvel::Domain::DataAccess

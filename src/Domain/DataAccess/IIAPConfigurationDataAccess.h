#pragma once

// The settings of the purchase service, copied from its configuration asset. Each call waits 10 ms (real
// time) and builds a new record from the asset's current values; nothing is cached and nothing fails. Main
// thread only.

#include "Entities/IAP/IAPConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IIAPConfigurationDataAccess {
public:
    virtual ~IIAPConfigurationDataAccess() = default;

    virtual platform::async::Task<Entities::IAP::IAPConfiguration> GetConfiguration() = 0;
};

}  // namespace Corvel::Domain::DataAccess

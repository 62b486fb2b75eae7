#pragma once

// The settings of the analytics service, copied from its configuration asset. Each call waits 10 ms (real
// time) and builds a new record from the asset's current values; nothing is cached and nothing fails. Main
// thread only.

#include "Entities/Analytics/AnalyticsConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IAnalyticConfigurationDataAccess {
public:
    virtual ~IAnalyticConfigurationDataAccess() = default;

    virtual platform::async::Task<Entities::Analytics::AnalyticsConfiguration> GetConfiguration() = 0;
};

}  // namespace Corvel::Domain::DataAccess

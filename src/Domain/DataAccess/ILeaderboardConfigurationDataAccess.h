#pragma once

// The leaderboard service's settings, copied from its configuration asset. Each call waits 10 ms
// (real time) and builds a new record; nothing fails. Main thread only.

#include "Entities/Leaderboards/LeaderboardsConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class ILeaderboardConfigurationDataAccess {
public:
    virtual ~ILeaderboardConfigurationDataAccess() = default;

    virtual platform::async::Task<Entities::LeaderboardsConfiguration> GetConfiguration() = 0;
};

}  // namespace Corvel::Domain::DataAccess

#pragma once

// ILeaderboardConfigurationDataAccess over the leaderboard configuration asset: after a 10 ms wait
// (real time) every call copies the asset's level-name list. Main thread only.

#include "App/Services/Leaderboards/LeaderboardsConfigurationObject.h"
#include "Domain/DataAccess/ILeaderboardConfigurationDataAccess.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class LeaderboardConfigurationProvider final
    : public Domain::DataAccess::ILeaderboardConfigurationDataAccess {
public:
    explicit LeaderboardConfigurationProvider(
        Services::Leaderboards::LeaderboardsConfigurationObject& configuration)
        : _configuration(configuration) {}

    platform::async::Task<Entities::LeaderboardsConfiguration> GetConfiguration() override;

private:
    Services::Leaderboards::LeaderboardsConfigurationObject& _configuration;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::LeaderboardConfigurationProvider> {
    using Args = platform::di::Args<Corvel::App::Services::Leaderboards::LeaderboardsConfigurationObject>;
};

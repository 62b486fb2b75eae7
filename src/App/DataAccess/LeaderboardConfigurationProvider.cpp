/*
 * Waits 10 ms, then builds a new configuration from the asset's list, which is read after the
 * wait, not when the call is made.
 */
#include "App/DataAccess/LeaderboardConfigurationProvider.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::LeaderboardsConfiguration>
LeaderboardConfigurationProvider::GetConfiguration() {
    platform::async::Task<> wait = platform::async::Delay(10);
    co_await std::move(wait);
    co_return Entities::LeaderboardsConfiguration(_configuration.LeaderboardsIds);
}

}  // namespace Corvel::App::DataAccess

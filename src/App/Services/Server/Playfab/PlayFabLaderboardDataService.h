#pragma once

// Leaderboard reads and the player's statistic update through the backend client. Bound nowhere:
// the game's leaderboards go through the game-services leaderboard strategy instead. Each call
// completes exactly once, on the main loop. Main thread only.
//   Get        rows 0 .. places-1 of a leaderboard; an empty Optional when the read failed
//   GetPlayer  the player's own row; empty when the read failed or gave no row
//   Set        the player's value; a present true on success, a cancelled task on failure

#include <string>
#include <vector>

#include "App/Services/Server/Playfab/DataLeaderboardResult.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "SystemUtilities/Optional.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabLaderboardDataService {
public:
    PlayFabLaderboardDataService(Domain::Services::Debug::IDebugService& debugService,
                                 platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<SystemUtilities::Optional<std::vector<DataLeaderboardResult>>> Get(
        std::string leaderboard, int places);
    platform::async::Task<SystemUtilities::Optional<DataLeaderboardResult>> GetPlayer(
        std::string leaderboard);
    platform::async::Task<SystemUtilities::Optional<bool>> Set(std::string leaderboard, int Score);

private:
    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabLaderboardDataService> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;
};

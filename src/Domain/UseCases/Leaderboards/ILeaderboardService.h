#pragma once

// The game-services leaderboards, named by a level name (the parameter is called levelNumber; the
// configuration maps it to a leaderboard id). Main thread only; two reads must not overlap.

#include <optional>
#include <string>
#include <vector>

#include "Entities/Leaderboards/LeaderboardsConfiguration.h"
#include "Shared/LeaderboardData.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Leaderboards {

class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    // `places` rows around the player (public, all time), with user names; empty for a level name
    // without a leaderboard.
    virtual platform::async::Task<std::vector<Shared::LeaderboardData>> GetLeaderboard(
        std::string levelNumber, int places) = 0;
    // Reports the score and completes at once; the report's outcome is only logged. Nothing is
    // sent for a level name without a leaderboard (or before Init).
    virtual platform::async::Task<> SetScore(int score, std::string levelNumber) = 0;
    // The first configured entry with exactly this level name; none before Init.
    virtual std::optional<std::string> GetLeaderboardId(const std::string& levelNumber) = 0;
    virtual void Init(Entities::LeaderboardsConfiguration config) = 0;
};

}  // namespace Corvel::Domain::UseCases::Leaderboards

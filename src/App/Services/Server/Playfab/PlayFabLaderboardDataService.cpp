/*
 * Reads the top of a leaderboard, reads the player's own row and writes a score, each through one
 * awaited backend call. The two reads log a failure and answer an empty Optional, whereas the
 * write logs it and throws, so callers must handle the two kinds differently.
 */
#include "App/Services/Server/Playfab/PlayFabLaderboardDataService.h"

#include <exception>
#include <string>
#include <utility>

#include "Shared/Helpers.h"
#include "platform/async/OperationCanceledException.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;
using SystemUtilities::Optional;

namespace {
// Shared by both reads, so a row has the same shape whichever call it came from.
DataLeaderboardResult Row(const be::LeaderboardEntry& entry) {
    return DataLeaderboardResult{entry.Position, entry.DisplayName, entry.StatValue};
}
}  // namespace

Task<Optional<std::vector<DataLeaderboardResult>>> PlayFabLaderboardDataService::Get(std::string leaderboard,
                                                                                     int places) {
    const be::GetLeaderboardRequest request{std::move(leaderboard), 0, places};
    Task<be::LeaderboardResult> call = _client.GetLeaderboard(request);
    try {
        be::LeaderboardResult result = co_await std::move(call);
        _debugService.Log(std::to_string(result.Leaderboard.size()));
        std::vector<DataLeaderboardResult> rows;
        // Sized from the answer rather than from places, so a board with 3 entries gives 3 rows
        // even when 10 were asked for.
        rows.reserve(result.Leaderboard.size());
        for (const auto& entry : result.Leaderboard)
            rows.push_back(Row(entry));
        // A board without entries gives a present, empty vector; only a failure gives an empty
        // Optional.
        co_return Optional<std::vector<DataLeaderboardResult>>(std::move(rows));
    } catch (const std::exception& error) {
        _debugService.LogError(Shared::Helpers::Red(error.what()));
    }
    co_return Optional<std::vector<DataLeaderboardResult>>();
}

Task<Optional<DataLeaderboardResult>> PlayFabLaderboardDataService::GetPlayer(std::string leaderboard) {
    const be::GetLeaderboardAroundPlayerRequest request{std::move(leaderboard), 1};
    Task<be::LeaderboardResult> call = _client.GetLeaderboardAroundPlayer(request);
    try {
        be::LeaderboardResult result = co_await std::move(call);
        // An answer without rows falls through to the empty Optional below. The caller sees the
        // same value as after a failure, but nothing is logged.
        if (!result.Leaderboard.empty())
            co_return Optional<DataLeaderboardResult>(Row(result.Leaderboard.front()));
    } catch (const std::exception& error) {
        _debugService.LogError(Shared::Helpers::Red(error.what()));
    }
    co_return Optional<DataLeaderboardResult>();
}

// Completes with true or throws; the Optional is never empty and never holds false.
Task<Optional<bool>> PlayFabLaderboardDataService::Set(std::string leaderboard, int Score) {
    const be::UpdateStatisticRequest request{std::move(leaderboard), Score};
    Task<> call = _client.UpdateStatistic(request);
    std::string failure;
    try {
        co_await std::move(call);
    } catch (const std::exception& error) {
        // Keeps the text beyond the handler, where it serves both the log line and the exception.
        failure = error.what();
    }
    if (!failure.empty()) {
        _debugService.LogError(Shared::Helpers::Red(failure));
        // Whoever awaits the task receives this exception with the backend's text in place of a
        // result.
        throw platform::async::OperationCanceledException(failure);
    }
    co_return Optional<bool>(true);
}

}  // namespace Corvel::App::Services::Server::Playfab

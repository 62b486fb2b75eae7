/*
 * Translates level names into configured leaderboard ids and turns the callback-based game
 * services into tasks. Init must have supplied the ids first: until then a score is dropped and a
 * read gives an empty list. A read runs in two waits, first for the score rows and then for the
 * profiles of their users, and joins the two by user id.
 */
#include "App/Services/Leaderboards/GoogleLeaderboardStrategy.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/async/TaskCompletionSource.h"

namespace Corvel::App::Services::Leaderboards {

std::optional<std::string> GoogleLeaderboardStrategy::GetLeaderboardId(const std::string& levelNumber) {
    // A linear search in configured order; if a level name occurs twice, the first entry wins.
    for (const auto& entry : _leaderboardIds)
        if (entry.LevelName == levelNumber) return entry.LeaderboardId;
    return std::nullopt;
}

platform::async::Task<> GoogleLeaderboardStrategy::SetScore(int score, std::string levelNumber) {
    const auto id = GetLeaderboardId(levelNumber);
    if (id) {
        // The callback captures the debug service rather than this strategy, so only that service
        // must still exist when the outcome arrives.
        auto* debug = &_debugService;
        _gameServices.ReportScore(static_cast<std::int64_t>(score), *id, [debug](bool success) {
            debug->Log(success ? "Score Reported Successfully" : "Score Reported Unsuccessfully");
        });
    }
    // Complete whether or not a report was sent, so a caller cannot tell a missing id or a failed
    // report from it.
    return platform::async::Task<>::CompletedTask();
}

platform::async::Task<std::vector<Shared::LeaderboardData>> GoogleLeaderboardStrategy::GetLeaderboard(
    std::string levelNumber, int places) {
    const auto id = GetLeaderboardId(levelNumber);
    if (!id) co_return std::vector<Shared::LeaderboardData>{};

    platform::async::TaskCompletionSource<platform::sdk::LeaderboardScoreData> scores;
    _gameServices.LoadScores(
        *id, platform::sdk::LeaderboardStart::PlayerCentered, places,
        platform::sdk::LeaderboardCollection::Public, platform::sdk::LeaderboardTimeSpan::AllTime,
        [scores](const platform::sdk::LeaderboardScoreData& data) mutable { scores.TrySetResult(data); });
    // The callback holds its own copy of the completion source and completes this task through it.
    platform::async::Task<platform::sdk::LeaderboardScoreData> loaded = scores.Task();
    // The rows are read from this member again after the second wait, so an overlapping read could
    // pair them with the wrong profiles.
    _scoreData = co_await std::move(loaded);

    std::vector<std::string> userIds;
    for (const auto& row : _scoreData.Scores)
        userIds.push_back(row.UserId);
    platform::async::TaskCompletionSource<std::vector<platform::sdk::UserProfile>> users;
    _gameServices.LoadUsers(userIds,
                            [users](const std::vector<platform::sdk::UserProfile>& profiles) mutable {
                                users.TrySetResult(profiles);
                            });
    platform::async::Task<std::vector<platform::sdk::UserProfile>> usersLoaded = users.Task();
    const std::vector<platform::sdk::UserProfile> profiles = co_await std::move(usersLoaded);

    std::vector<Shared::LeaderboardData> list;
    for (const auto& row : _scoreData.Scores) {
        // Matched by id, so the profiles may come in another order than the rows or lack some
        // users; the row order is kept.
        const auto profile =
            std::find_if(profiles.begin(), profiles.end(),
                         [&](const platform::sdk::UserProfile& p) { return p.Id == row.UserId; });
        Shared::LeaderboardData data;
        data.Leaderboard = row.LeaderboardId;
        if (profile != profiles.end()) {
            data.UserID = profile->Id;
            data.UserName = profile->UserName;
        }
        data.Score = static_cast<int>(row.Value);
        list.push_back(std::move(data));
    }
    _leaderboardData = list;
    co_return list;
}

}  // namespace Corvel::App::Services::Leaderboards

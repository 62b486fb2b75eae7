#pragma once

// The game-services leaderboard vocabulary: scores, score pages and user profiles.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdk {

enum class LeaderboardStart : std::uint8_t { TopScores, PlayerCentered };
enum class LeaderboardCollection : std::uint8_t { Public, Social };
enum class LeaderboardTimeSpan : std::uint8_t { Daily, Weekly, AllTime };

struct LeaderboardScore {
    std::string LeaderboardId;
    std::string UserId;
    std::int64_t Value = 0;
    int Rank = 0;  // 1 for the best score
    bool operator==(const LeaderboardScore&) const = default;
};

struct LeaderboardScoreData {
    bool Valid = false;  // false: unknown board, not signed in, a failed load or a bad row count
    std::string LeaderboardId;
    std::vector<LeaderboardScore> Scores;  // best first
    bool HasPlayerScore = false;
    LeaderboardScore PlayerScore;  // the signed-in player's row when HasPlayerScore
    int TotalRows = 0;             // rows on the board
};

struct UserProfile {
    std::string Id;
    std::string UserName;
    bool operator==(const UserProfile&) const = default;
};

}  // namespace platform::sdk

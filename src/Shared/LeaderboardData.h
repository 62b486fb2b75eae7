/*
 * Holds one user's score on a named leaderboard and describes its four members to the JSON layer
 * under fixed text names.
 */
#pragma once

// One leaderboard row, a value: equal when every member is equal.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Shared {

struct LeaderboardData {
    std::string Leaderboard;
    std::string UserID;
    std::string UserName;
    int Score = 0;

    LeaderboardData() = default;
    // The texts are taken by value and moved into place, so a caller passing temporaries avoids
    // copying them.
    LeaderboardData(std::string leaderboard, std::string userID, std::string userName, int score)
        : Leaderboard(std::move(leaderboard)),
          UserID(std::move(userID)),
          UserName(std::move(userName)),
          Score(score) {}

    // Compares members in declared order; texts must match exactly, including case.
    bool operator==(const LeaderboardData&) const = default;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::LeaderboardData>() {
    // These names are separate string literals, so renaming a C++ member does not change them.
    return platform::json::Record(
        "LeaderboardData",
        platform::json::Field("Leaderboard", &Corvel::Shared::LeaderboardData::Leaderboard),
        platform::json::Field("UserID", &Corvel::Shared::LeaderboardData::UserID),
        platform::json::Field("UserName", &Corvel::Shared::LeaderboardData::UserName),
        platform::json::Field("Score", &Corvel::Shared::LeaderboardData::Score));
}

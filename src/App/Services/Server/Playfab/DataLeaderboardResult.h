#pragma once

// One leaderboard row: position from 0, the player's display name and the statistic value. A value
// record: equal when the three members are equal; text form
// "DataLeaderboardResult { Place = 0, User = Ann, Score = 1200 }".

#include <string>

#include "platform/json/Describe.h"
#include "platform/json/RecordText.h"

namespace Corvel::App::Services::Server::Playfab {

class DataLeaderboardResult {
public:
    int Place = 0;
    std::string User;
    int Score = 0;

    bool operator==(const DataLeaderboardResult&) const = default;
    std::string ToString() const;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Playfab::DataLeaderboardResult>() {
    using R = Corvel::App::Services::Server::Playfab::DataLeaderboardResult;
    return platform::json::Record("DataLeaderboardResult", platform::json::Property("Place", &R::Place),
                                  platform::json::Property("User", &R::User),
                                  platform::json::Property("Score", &R::Score));
}

inline std::string Corvel::App::Services::Server::Playfab::DataLeaderboardResult::ToString() const {
    return platform::json::ToText(*this);
}

#pragma once

// The leaderboard service's configuration, copied from its configuration asset: which
// game-services leaderboard each level name posts to.

#include <string>
#include <utility>
#include <vector>

#include "platform/json/Describe.h"

namespace Corvel::Entities {

// A value pair: equal when both members are equal.
struct LeaderboardIdData {
    std::string LevelName;
    std::string LeaderboardId;

    bool operator==(const LeaderboardIdData&) const = default;
};

class LeaderboardsConfiguration {
public:
    std::vector<LeaderboardIdData> LeaderboardsIds;

    LeaderboardsConfiguration() = default;
    explicit LeaderboardsConfiguration(std::vector<LeaderboardIdData> leaderboardIds)
        : LeaderboardsIds(std::move(leaderboardIds)) {}
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::LeaderboardIdData>() {
    return platform::json::Record(
        "LeaderboardIdData",
        platform::json::Field("LevelName", &Corvel::Entities::LeaderboardIdData::LevelName),
        platform::json::Field("LeaderboardId", &Corvel::Entities::LeaderboardIdData::LeaderboardId));
}

template <>
constexpr auto platform::json::Describe<Corvel::Entities::LeaderboardsConfiguration>() {
    return platform::json::Record(
               "LeaderboardsConfiguration",
               platform::json::ReadOnlyProperty(
                   "LeaderboardsIds", &Corvel::Entities::LeaderboardsConfiguration::LeaderboardsIds))
        .BuiltByConstructor();
}

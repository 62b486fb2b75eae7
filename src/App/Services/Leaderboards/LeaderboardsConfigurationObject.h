/*
 * Holds the authored level-to-leaderboard rows and describes them for JSON under a single field.
 */
#pragma once

// The leaderboard configuration asset: which game-services leaderboard each level name posts to.

#include <vector>

#include "Entities/Leaderboards/LeaderboardsConfiguration.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Leaderboards {

class LeaderboardsConfigurationObject {
public:
    static constexpr const char* MenuName = "Corvel/Leaderboard/Configuration";
    static constexpr const char* FileName = "Leaderboard-Configuration";

    // GoogleLeaderboardStrategy takes the first row matching a level name, so a later duplicate
    // has no effect there.
    std::vector<Entities::LeaderboardIdData> LeaderboardsIds;
};

}  // namespace Corvel::App::Services::Leaderboards

template <>
constexpr auto
platform::json::Describe<Corvel::App::Services::Leaderboards::LeaderboardsConfigurationObject>() {
    // The quoted field name is the key in the data; renaming it means changing existing assets
    // too.
    return platform::json::Record(
        "LeaderboardsConfigurationObject",
        platform::json::Field(
            "LeaderboardsIds",
            &Corvel::App::Services::Leaderboards::LeaderboardsConfigurationObject::LeaderboardsIds));
}

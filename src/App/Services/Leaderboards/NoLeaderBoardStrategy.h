/*
 * Satisfies the strategy interface with immediate, empty answers, so a caller needs no special
 * case for having no leaderboards.
 */
#pragma once

// The do-nothing leaderboard strategy: no leaderboards, nothing sent. Bound nowhere.

#include "InterfacesAdapters/Leaderboards/ILeaderboardStrategy.h"

namespace Corvel::App::Services::Leaderboards {

class NoLeaderBoardStrategy final : public InterfacesAdapters::Leaderboards::ILeaderboardStrategy {
public:
    // The task is already finished, so awaiting it yields an empty list without any service call.
    platform::async::Task<std::vector<Shared::LeaderboardData>> GetLeaderboard(std::string, int) override {
        return platform::async::Task<std::vector<Shared::LeaderboardData>>::FromResult(
            std::vector<Shared::LeaderboardData>{});
    }
    platform::async::Task<> SetScore(int, std::string) override {
        return platform::async::Task<>::CompletedTask();
    }
    // The same answer GoogleLeaderboardStrategy gives for a level that has no configured id.
    std::optional<std::string> GetLeaderboardId(const std::string&) override { return std::nullopt; }
    void Init(Entities::LeaderboardsConfiguration) override {}
};

}  // namespace Corvel::App::Services::Leaderboards

/*
 * Passes leaderboard calls to a strategy held by reference and keeps no scores or configuration of
 * its own. The strategy type extends the same interface that this class implements, so each method
 * has an exact counterpart to call.
 */
#pragma once

// ILeaderboardService over the bound vendor strategy: every operation is forwarded unchanged.

#include <string>
#include <utility>

#include "InterfacesAdapters/Leaderboards/ILeaderboardStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Leaderboards {

class LeaderboardService final : public Domain::UseCases::Leaderboards::ILeaderboardService {
public:
    // The strategy is not owned and has to outlive the service.
    explicit LeaderboardService(ILeaderboardStrategy& strategy) : _strategy(strategy) {}

    platform::async::Task<std::vector<Shared::LeaderboardData>> GetLeaderboard(std::string levelNumber,
                                                                               int places) override {
        // Returns the strategy's own task instead of awaiting it, so the caller waits on that task
        // directly. The string was taken by value and can be moved on.
        return _strategy.GetLeaderboard(std::move(levelNumber), places);
    }
    platform::async::Task<> SetScore(int score, std::string levelNumber) override {
        return _strategy.SetScore(score, std::move(levelNumber));
    }
    std::optional<std::string> GetLeaderboardId(const std::string& levelNumber) override {
        // An empty optional from the strategy reaches the caller as it is.
        return _strategy.GetLeaderboardId(levelNumber);
    }
    void Init(Entities::LeaderboardsConfiguration config) override { _strategy.Init(std::move(config)); }

private:
    ILeaderboardStrategy& _strategy;
};

}  // namespace Corvel::InterfacesAdapters::Leaderboards

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Leaderboards::LeaderboardService> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Leaderboards::ILeaderboardStrategy>;
};

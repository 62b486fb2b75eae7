#pragma once

// The leaderboard strategy over the phone's game-services leaderboards: a score is reported to the
// leaderboard id configured for the level name (not awaited; the outcome is logged as "Score
// Reported Successfully" / "Score Reported Unsuccessfully"); a read loads the rows around the
// player (public, all time) and then their user profiles, and keeps the last load and the last
// list. An invalid score page gives whatever rows it carries; a row whose user has no profile
// keeps an empty user id and name. Main thread only; two reads must not overlap.

#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/Leaderboards/ILeaderboardStrategy.h"
#include "platform/di/Inject.h"
#include "platform/sdk/GameServices.h"

namespace Corvel::App::Services::Leaderboards {

class GoogleLeaderboardStrategy final : public InterfacesAdapters::Leaderboards::ILeaderboardStrategy {
public:
    GoogleLeaderboardStrategy(platform::sdk::GameServices& gameServices,
                              Domain::Services::Debug::IDebugService& debugService)
        : _gameServices(gameServices), _debugService(debugService) {}

    platform::async::Task<std::vector<Shared::LeaderboardData>> GetLeaderboard(std::string levelNumber,
                                                                               int places) override;
    platform::async::Task<> SetScore(int score, std::string levelNumber) override;
    std::optional<std::string> GetLeaderboardId(const std::string& levelNumber) override;
    void Init(Entities::LeaderboardsConfiguration config) override {
        _leaderboardIds = std::move(config.LeaderboardsIds);
    }

private:
    platform::sdk::GameServices& _gameServices;
    Domain::Services::Debug::IDebugService& _debugService;
    std::vector<Entities::LeaderboardIdData> _leaderboardIds;
    platform::sdk::LeaderboardScoreData _scoreData;
    std::vector<Shared::LeaderboardData> _leaderboardData;
};

}  // namespace Corvel::App::Services::Leaderboards

template <>
struct platform::di::Inject<Corvel::App::Services::Leaderboards::GoogleLeaderboardStrategy> {
    using Args =
        platform::di::Args<platform::sdk::GameServices, Corvel::Domain::Services::Debug::IDebugService>;
};

#pragma once

// One leaderboard vendor behind the leaderboard service; the operations and their contracts are
// those of ILeaderboardService.

#include "Domain/UseCases/Leaderboards/ILeaderboardService.h"

namespace Corvel::InterfacesAdapters::Leaderboards {

class ILeaderboardStrategy : public Domain::UseCases::Leaderboards::ILeaderboardService {};

}  // namespace Corvel::InterfacesAdapters::Leaderboards

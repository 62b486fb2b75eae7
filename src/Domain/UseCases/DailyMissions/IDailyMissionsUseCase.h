#pragma once

// Reading the daily missions for the list window. Main thread only.

#include <vector>

#include "Entities/DailyMissions/DailyMissionsData.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class IDailyMissionsUseCase {
public:
    virtual ~IDailyMissionsUseCase() = default;

    // The records as they stand (their counters are not refreshed from the progress).
    virtual std::vector<Entities::DailyMissions::DailyMissionsData*> getDailyMissions() = 0;
    // The record with its progress copied in (counters and status).
    virtual Entities::DailyMissions::DailyMissionsData& getDailyMission(int id) = 0;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

#pragma once

// Reading the achievements for the list window. Main thread only.

#include <vector>

#include "Entities/Achievements/AchievementsData.h"

namespace Corvel::Domain::UseCases::Achievements {

class IAchievementsUseCase {
public:
    virtual ~IAchievementsUseCase() = default;

    // The records as they stand (their counters are not refreshed from the progress).
    virtual std::vector<Entities::Achievements::AchievementsData*> getAchievements() = 0;
    // The record with its progress copied in (counters and status).
    virtual Entities::Achievements::AchievementsData& getAchievement(int id) = 0;
};

}  // namespace Corvel::Domain::UseCases::Achievements

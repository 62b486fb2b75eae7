#pragma once

// The achievements as configured: one record per achievement asset, the same object every time, so
// counters written into a record are seen by every holder. Ids must be exactly 0 to N - 1. A missing
// id raises KeyNotFoundException. Main thread only.

#include <vector>

#include "Entities/Achievements/AchievementsData.h"

namespace Corvel::Domain::Services::Achievements {

class IAchievementsDataService {
public:
    virtual ~IAchievementsDataService() = default;

    virtual int GetAchievementsCount() = 0;
    // The ids of the records under the keys 0 to count - 1, in that order.
    virtual std::vector<int> GetAchievementsIds() = 0;
    virtual Entities::Achievements::AchievementsData& GetAchievement(int id) = 0;
    // A new list of the records, in asset order.
    virtual std::vector<Entities::Achievements::AchievementsData*> GetAllAchievements() = 0;
    // Empty for an id below 1; otherwise that record's own reward list.
    virtual std::vector<Entities::RewardData> GetReward(int id) = 0;
    // Rebuilds the records from the assets (counters written into the old ones are gone).
    virtual void LoadAllAchievements() = 0;
    virtual void PreLoadData() = 0;
};

}  // namespace Corvel::Domain::Services::Achievements

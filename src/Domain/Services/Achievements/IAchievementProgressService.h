#pragma once

// The player's achievement progress, forwarded to the progress access (which must hold the
// progress, created or loaded, before anything is read or updated). Main thread only.

#include <vector>

#include "Entities/Achievements/AchievementsData.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::Services::Achievements {

class IAchievementProgressService {
public:
    virtual ~IAchievementProgressService() = default;

    virtual std::vector<Entities::Achievements::AchievementsProgress> GetAllAchievementsProgress() = 0;
    virtual Entities::Achievements::AchievementsProgress& GetAchievementProgress(int id) = 0;
    virtual void CreateAchievements(const std::vector<int>& ids) = 0;
    virtual platform::async::Task<> LoadAchievements() = 0;
    virtual void UpdateAchievement(int id, int newRepetitions, int newCompleted, bool status) = 0;
};

}  // namespace Corvel::Domain::Services::Achievements

#pragma once

// The player's daily-mission progress, forwarded to the progress access (which must hold the
// progress, created or loaded, before anything is read or updated). Main thread only.

#include <vector>

#include "Entities/DailyMissions/DailyMissionsData.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::Services::DailyMissions {

class IDailyMissionsProgressService {
public:
    virtual ~IDailyMissionsProgressService() = default;

    virtual std::vector<Entities::DailyMissions::DailyMissionsProgress> GetAllDailyMissionsProgress() = 0;
    virtual Entities::DailyMissions::DailyMissionsProgress& GetDailyMissionProgress(int id) = 0;
    virtual void CreateDailyMissions(const std::vector<int>& ids) = 0;
    virtual platform::async::Task<> LoadDailyMissions() = 0;
    virtual void UpdateDailyMissions(int id, int newRepetitions, int newCompleted, bool status) = 0;
};

}  // namespace Corvel::Domain::Services::DailyMissions

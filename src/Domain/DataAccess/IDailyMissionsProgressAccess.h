#pragma once

// The player's daily-mission progress counters, kept in memory and read from and written to the
// backend's per-player data. Create or Load makes the table; every other operation needs it.
// Main thread only.

#include <vector>

#include "Entities/DailyMissions/DailyMissionsData.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IDailyMissionsProgressAccess {
public:
    virtual ~IDailyMissionsProgressAccess() = default;

    // No stored progress holder.
    virtual bool IsNewUser() = 0;
    // The record of the id (the table's own object); an id not in the table raises KeyNotFoundException.
    virtual Entities::DailyMissions::DailyMissionsProgress& getDailyMissionsProgress(int id) = 0;
    virtual std::vector<Entities::DailyMissions::DailyMissionsProgress> getAllDailyMissions() const = 0;
    // A new table of fresh records (id, 0, 0, false), in order; a repeated id raises ArgumentException.
    virtual void CreateDailyMissions(const std::vector<int>& ids) = 0;
    virtual platform::async::Task<> LoadDailyMissions() = 0;
    // Stores the whole table and saves the per-player data.
    virtual platform::async::Task<> FlushDailyMissions() = 0;
    // Overwrites the record's counters; an id not in the table is logged and changes nothing.
    virtual void UpdateDailyMissions(int id, int amountRepetitions, int amountCompleted, bool status) = 0;
};

}  // namespace Corvel::Domain::DataAccess

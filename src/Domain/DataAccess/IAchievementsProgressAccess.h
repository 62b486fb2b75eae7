#pragma once

// The player's achievement progress counters, kept in memory and read from and written to the
// backend's per-player data. Create or Load makes the table; every other operation needs it.
// Main thread only.

#include <vector>

#include "Entities/Achievements/AchievementsData.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IAchievementsProgressAccess {
public:
    virtual ~IAchievementsProgressAccess() = default;

    // No stored progress holder.
    virtual bool IsNewUser() = 0;
    // The record of the id (the table's own object); an id not in the table raises KeyNotFoundException.
    virtual Entities::Achievements::AchievementsProgress& getAchievementsProgress(int id) = 0;
    virtual std::vector<Entities::Achievements::AchievementsProgress> getAllAchievements() const = 0;
    // A new table of fresh records (id, 0, 0, false), in order; a repeated id raises ArgumentException.
    virtual void CreateAchievements(const std::vector<int>& ids) = 0;
    virtual platform::async::Task<> LoadAchievements() = 0;
    // Stores the whole table and saves the per-player data.
    virtual platform::async::Task<> FlushAchievements() = 0;
    // Overwrites the record's counters; an id not in the table is logged and changes nothing.
    virtual void UpdateAchievements(int id, int amountRepetitions, int amountCompleted, bool status) = 0;
};

}  // namespace Corvel::Domain::DataAccess

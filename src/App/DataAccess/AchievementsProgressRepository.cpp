/*
 * Keeps the player's achievement progress as rows in _table and moves them as a whole to and from
 * one record in the user gateway. CreateAchievements or LoadAchievements fills the table, lookups
 * and updates then work on memory alone, and FlushAchievements writes it back. Changes made since
 * the last flush are not in the stored record.
 */
#include "App/DataAccess/AchievementsProgressRepository.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "App/DataAccess/AchievementDataMapper.h"
#include "App/Services/Server/Gateway/Records/AchievementProgressHolder.h"
#include "Shared/Exceptions.h"
#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;
using Progress = Entities::Achievements::AchievementsProgress;

// Judged by the stored record and not by the table, so creating rows does not change the answer
// until they are flushed.
bool AchievementsProgressRepository::IsNewUser() {
    return !_userGateway.Contains<gw::AchievementProgressHolder>();
}

// Hands out the row itself, so a write through the reference goes into the next flush. An unknown
// id throws.
Progress& AchievementsProgressRepository::getAchievementsProgress(int id) {
    if (Progress* progress = _table.Find(id)) return *progress;
    throw Shared::KeyNotFoundException(std::to_string(id));
}

// Returned by value: changing the result does not touch the table.
std::vector<Progress> AchievementsProgressRepository::getAllAchievements() const {
    return _table.Rows();
}

// Each id starts with zero counters and not completed: {3, 7} gives (3, 0, 0, false) and (7, 0, 0,
// false). The old rows are replaced, not merged.
void AchievementsProgressRepository::CreateAchievements(const std::vector<int>& ids) {
    std::vector<Progress> table;
    table.reserve(ids.size());
    for (const int id : ids)
        table.emplace_back(id, 0, 0, false);
    _table.Replace(std::move(table));
}

// All the work happens inside the call, so the returned task is already complete.
platform::async::Task<> AchievementsProgressRepository::LoadAchievements() {
    const auto holder = _userGateway.Get<gw::AchievementProgressHolder>();
    std::vector<Progress> table;
    table.reserve(holder.AchievementProgressData.size());
    for (const auto& stored : holder.AchievementProgressData)
        table.push_back(AchievementDataMapper::ParseAchievementProgress(stored));
    _table.Replace(std::move(table));
    return platform::async::Task<>::CompletedTask();
}

platform::async::Task<> AchievementsProgressRepository::FlushAchievements() {
    gw::AchievementProgressHolder::DataList stored;
    for (const auto& progress : _table.Rows())
        stored.push_back(AchievementDataMapper::ParseAchievementProgressData(progress));
    // The record must be set before Save is called. The returned task is the one from Save, so
    // awaiting it waits for the save.
    _userGateway.Set(gw::AchievementProgressHolder(std::move(stored)));
    return _userGateway.Save();
}

// An unknown id is logged and otherwise ignored, unlike the lookup above, which throws.
void AchievementsProgressRepository::UpdateAchievements(int id, int amountRepetitions, int amountCompleted,
                                                        bool status) {
    if (Progress* progress = _table.Find(id)) {
        progress->updateValues(amountRepetitions, amountCompleted, status);
        return;
    }
    _debugService.LogError(
        Shared::Helpers::Red("Can't update achievement. ID " + std::to_string(id) + " not found "));
}

}  // namespace Corvel::App::DataAccess

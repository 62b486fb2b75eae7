/*
 * Works on an in-memory table of progress rows, filled either with fresh rows or from the stored
 * holder. Updates touch the table alone; a flush turns all rows into a new holder and saves it
 * through the user gateway.
 */
#include "App/DataAccess/DailyMissionsProgressRepository.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "App/DataAccess/DailyMissionDataMapper.h"
#include "App/Services/Server/Gateway/Records/DailyMissionProgressHolder.h"
#include "Shared/Exceptions.h"
#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;
using Progress = Entities::DailyMissions::DailyMissionsProgress;

// Depends on the stored holder, not on the table, so CreateDailyMissions alone does not change the
// answer.
bool DailyMissionsProgressRepository::IsNewUser() {
    return !_userGateway.Contains<gw::DailyMissionProgressHolder>();
}

Progress& DailyMissionsProgressRepository::getDailyMissionsProgress(int id) {
    if (Progress* progress = _table.Find(id)) return *progress;
    throw Shared::KeyNotFoundException(std::to_string(id));
}

std::vector<Progress> DailyMissionsProgressRepository::getAllDailyMissions() const {
    return _table.Rows();
}

// Replaces the whole table: earlier progress is dropped and each id starts at zero, not completed.
void DailyMissionsProgressRepository::CreateDailyMissions(const std::vector<int>& ids) {
    std::vector<Progress> table;
    table.reserve(ids.size());
    for (const int id : ids)
        table.emplace_back(id, 0, 0, false);
    _table.Replace(std::move(table));
}

// Runs fully before it returns, so an exception leaves the call itself and not the returned task.
platform::async::Task<> DailyMissionsProgressRepository::LoadDailyMissions() {
    const auto holder = _userGateway.Get<gw::DailyMissionProgressHolder>();
    std::vector<Progress> table;
    table.reserve(holder.DailyMissionProgressData.size());
    for (const auto& stored : holder.DailyMissionProgressData)
        table.push_back(DailyMissionDataMapper::ParseDailyMissionProgress(stored));
    _table.Replace(std::move(table));
    return platform::async::Task<>::CompletedTask();
}

platform::async::Task<> DailyMissionsProgressRepository::FlushDailyMissions() {
    gw::DailyMissionProgressHolder::DataList stored;
    for (const auto& progress : _table.Rows())
        stored.push_back(DailyMissionDataMapper::ParseDailyMissionProgressData(progress));
    // Set must come before Save, which takes no record and stores what the gateway holds.
    _userGateway.Set(gw::DailyMissionProgressHolder(std::move(stored)));
    return _userGateway.Save();
}

// An unknown id is logged and changes nothing, whereas getDailyMissionsProgress throws for it.
void DailyMissionsProgressRepository::UpdateDailyMissions(int id, int amountRepetitions, int amountCompleted,
                                                          bool status) {
    if (Progress* progress = _table.Find(id)) {
        progress->updateValues(amountRepetitions, amountCompleted, status);
        return;
    }
    _debugService.LogError(
        Shared::Helpers::Red("Can't update daily mission. ID " + std::to_string(id) + " not found "));
}

}  // namespace Corvel::App::DataAccess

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

std::vector<Progress>& DailyMissionsProgressRepository::Table() {
    if (!_hasTable)
        throw std::logic_error("The daily mission progress is used before it was created or loaded");
    return _table;
}

void DailyMissionsProgressRepository::Replace(std::vector<Progress> table) {
    std::unordered_map<int, std::size_t> index;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!index.emplace(table[i]._id, i).second)
            throw Shared::ArgumentException("An item with the same key has already been added. Key: " +
                                            std::to_string(table[i]._id));
    }
    _table = std::move(table);
    _index = std::move(index);
    _hasTable = true;
}

Progress* DailyMissionsProgressRepository::Find(int id) {
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &Table()[found->second];
}

bool DailyMissionsProgressRepository::IsNewUser() {
    return !_userGateway.Contains<gw::DailyMissionProgressHolder>();
}

Progress& DailyMissionsProgressRepository::getDailyMissionsProgress(int id) {
    Table();
    if (Progress* progress = Find(id)) return *progress;
    throw Shared::KeyNotFoundException(std::to_string(id));
}

std::vector<Progress> DailyMissionsProgressRepository::getAllDailyMissions() const {
    if (!_hasTable)
        throw std::logic_error("The daily mission progress is used before it was created or loaded");
    return _table;
}

void DailyMissionsProgressRepository::CreateDailyMissions(const std::vector<int>& ids) {
    std::vector<Progress> table;
    table.reserve(ids.size());
    for (const int id : ids)
        table.emplace_back(id, 0, 0, false);
    Replace(std::move(table));
}

platform::async::Task<> DailyMissionsProgressRepository::LoadDailyMissions() {
    const auto holder = _userGateway.Get<gw::DailyMissionProgressHolder>();
    std::vector<Progress> table;
    table.reserve(holder.DailyMissionProgressData.size());
    for (const auto& stored : holder.DailyMissionProgressData)
        table.push_back(DailyMissionDataMapper::ParseDailyMissionProgress(stored));
    Replace(std::move(table));
    return platform::async::Task<>::CompletedTask();
}

platform::async::Task<> DailyMissionsProgressRepository::FlushDailyMissions() {
    gw::DailyMissionProgressHolder::DataList stored;
    for (const auto& progress : Table())
        stored.push_back(DailyMissionDataMapper::ParseDailyMissionProgressData(progress));
    _userGateway.Set(gw::DailyMissionProgressHolder(std::move(stored)));
    return _userGateway.Save();
}

void DailyMissionsProgressRepository::UpdateDailyMissions(int id, int amountRepetitions, int amountCompleted,
                                                          bool status) {
    Table();
    if (Progress* progress = Find(id)) {
        progress->updateValues(amountRepetitions, amountCompleted, status);
        return;
    }
    _debugService.LogError(
        Shared::Helpers::Red("Can't update daily mission. ID " + std::to_string(id) + " not found "));
}

}  // namespace Corvel::App::DataAccess

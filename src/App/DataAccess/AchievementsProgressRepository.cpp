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

std::vector<Progress>& AchievementsProgressRepository::Table() {
    if (!_hasTable)
        throw std::logic_error("The achievement progress is used before it was created or loaded");
    return _table;
}

void AchievementsProgressRepository::Replace(std::vector<Progress> table) {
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

Progress* AchievementsProgressRepository::Find(int id) {
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &Table()[found->second];
}

bool AchievementsProgressRepository::IsNewUser() {
    return !_userGateway.Contains<gw::AchievementProgressHolder>();
}

Progress& AchievementsProgressRepository::getAchievementsProgress(int id) {
    Table();
    if (Progress* progress = Find(id)) return *progress;
    throw Shared::KeyNotFoundException(std::to_string(id));
}

std::vector<Progress> AchievementsProgressRepository::getAllAchievements() const {
    if (!_hasTable)
        throw std::logic_error("The achievement progress is used before it was created or loaded");
    return _table;
}

void AchievementsProgressRepository::CreateAchievements(const std::vector<int>& ids) {
    std::vector<Progress> table;
    table.reserve(ids.size());
    for (const int id : ids)
        table.emplace_back(id, 0, 0, false);
    Replace(std::move(table));
}

platform::async::Task<> AchievementsProgressRepository::LoadAchievements() {
    const auto holder = _userGateway.Get<gw::AchievementProgressHolder>();
    std::vector<Progress> table;
    table.reserve(holder.AchievementProgressData.size());
    for (const auto& stored : holder.AchievementProgressData)
        table.push_back(AchievementDataMapper::ParseAchievementProgress(stored));
    Replace(std::move(table));
    return platform::async::Task<>::CompletedTask();
}

platform::async::Task<> AchievementsProgressRepository::FlushAchievements() {
    gw::AchievementProgressHolder::DataList stored;
    for (const auto& progress : Table())
        stored.push_back(AchievementDataMapper::ParseAchievementProgressData(progress));
    _userGateway.Set(gw::AchievementProgressHolder(std::move(stored)));
    return _userGateway.Save();
}

void AchievementsProgressRepository::UpdateAchievements(int id, int amountRepetitions, int amountCompleted,
                                                        bool status) {
    Table();
    if (Progress* progress = Find(id)) {
        progress->updateValues(amountRepetitions, amountCompleted, status);
        return;
    }
    _debugService.LogError(
        Shared::Helpers::Red("Can't update achievement. ID " + std::to_string(id) + " not found "));
}

}  // namespace Corvel::App::DataAccess

#include "App/DataAccess/DailyMissionDataMapper.h"

#include <string>

#include "Shared/EnumTraits.h"

namespace Corvel::App::DataAccess {

using Definition = Services::DailyMissions::DailyMissionsProperties;

Entities::DailyMissions::DailyMissionsData DailyMissionDataMapper::ParseAchievement(
    const Definition& definition) {
    Entities::DailyMissions::DailyMissionsData record(definition._id);
    record._icon = definition._icon;
    record._description = definition._description;
    record._repetitions = definition._repetitionsLimit;
    record._completed = definition._completedLimit;
    for (const auto& reward : definition.rewards) {
        switch (reward.type) {
            case Definition::rewardType::Currency:
                record.setReward(Shared::EnumToText(reward.currency), "Currency", "", reward.amount);
                break;
            case Definition::rewardType::Ammo:
                record.setReward(Shared::EnumToText(reward.ammo), "Ammo", "", reward.amount);
                break;
            case Definition::rewardType::Other:
                record.setReward("", "Other", "", reward.amount);
                break;
            default:
                record.setReward("", "", "", reward.amount);
                break;
        }
    }
    return record;
}

Entities::DailyMissions::DailyMissionsProgress DailyMissionDataMapper::ParseDailyMissionProgress(
    const Services::Server::Gateway::DailyMissionProgressData& stored) {
    return Entities::DailyMissions::DailyMissionsProgress(stored.DailyMissionID, stored.CurrentRepetitions,
                                                          stored.CurrentCompleted, stored.IsCompleted);
}

Services::Server::Gateway::DailyMissionProgressData DailyMissionDataMapper::ParseDailyMissionProgressData(
    const Entities::DailyMissions::DailyMissionsProgress& progress) {
    return Services::Server::Gateway::DailyMissionProgressData(
        progress._id, progress._currentRepetitions, progress._currentCompleted, progress._isCompleted);
}

}  // namespace Corvel::App::DataAccess

#include "App/DataAccess/AchievementDataMapper.h"

#include <string>

#include "Shared/EnumTraits.h"

namespace Corvel::App::DataAccess {

using Definition = Services::Achievements::AchievementsProperties;

Entities::Achievements::AchievementsData AchievementDataMapper::ParseAchievement(
    const Definition& definition) {
    Entities::Achievements::AchievementsData record(definition._id);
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

Entities::Achievements::AchievementsProgress AchievementDataMapper::ParseAchievementProgress(
    const Services::Server::Gateway::AchievementProgressData& stored) {
    return Entities::Achievements::AchievementsProgress(stored.AchievementID, stored.CurrentRepetitions,
                                                        stored.CurrentCompleted, stored.IsCompleted);
}

Services::Server::Gateway::AchievementProgressData AchievementDataMapper::ParseAchievementProgressData(
    const Entities::Achievements::AchievementsProgress& progress) {
    return Services::Server::Gateway::AchievementProgressData(
        progress._id, progress._currentRepetitions, progress._currentCompleted, progress._isCompleted);
}

}  // namespace Corvel::App::DataAccess

#pragma once

// Turns the authored achievement into the mission record, and converts progress between the domain
// record and the stored record (field for field). Stateless.
//
// A reward entry becomes RewardData(id, type, "", amount, false): Currency gives the currency's name
// and "Currency", Ammo the ammunition type's name and "Ammo", Other "" and "Other", any other kind
// "" and "". The entry's own id and first-time flag are not used; the title is not copied.

#include "App/Services/Achievements/AchievementsProperties.h"
#include "App/Services/Server/Gateway/Records/AchievementProgressData.h"
#include "Entities/Achievements/AchievementsData.h"

namespace Corvel::App::DataAccess {

struct AchievementDataMapper {
    AchievementDataMapper() = delete;

    static Entities::Achievements::AchievementsData ParseAchievement(
        const Services::Achievements::AchievementsProperties& definition);
    static Entities::Achievements::AchievementsProgress ParseAchievementProgress(
        const Services::Server::Gateway::AchievementProgressData& stored);
    static Services::Server::Gateway::AchievementProgressData ParseAchievementProgressData(
        const Entities::Achievements::AchievementsProgress& progress);
};

}  // namespace Corvel::App::DataAccess

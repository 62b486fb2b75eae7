#pragma once

// Turns the authored daily mission into the mission record, and converts progress between the domain
// record and the stored record (field for field). Stateless.
//
// A reward entry becomes RewardData(id, type, "", amount, false): Currency gives the currency's name
// and "Currency", Ammo the ammunition type's name and "Ammo", Other "" and "Other", any other kind
// "" and "". The entry's own id and first-time flag are not used; the title is not copied.

#include "App/Services/DailyMissions/DailyMissionsProperties.h"
#include "App/Services/Server/Gateway/Records/DailyMissionProgressData.h"
#include "Entities/DailyMissions/DailyMissionsData.h"

namespace Corvel::App::DataAccess {

struct DailyMissionDataMapper {
    DailyMissionDataMapper() = delete;

    static Entities::DailyMissions::DailyMissionsData ParseAchievement(
        const Services::DailyMissions::DailyMissionsProperties& definition);
    static Entities::DailyMissions::DailyMissionsProgress ParseDailyMissionProgress(
        const Services::Server::Gateway::DailyMissionProgressData& stored);
    static Services::Server::Gateway::DailyMissionProgressData ParseDailyMissionProgressData(
        const Entities::DailyMissions::DailyMissionsProgress& progress);
};

}  // namespace Corvel::App::DataAccess

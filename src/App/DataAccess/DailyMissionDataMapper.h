#pragma once

// Turns the authored daily mission into the mission record, and converts progress between the domain
// record and the stored record (field for field). Stateless.
// The definition is parsed by ParseTrackDefinition (see ProgressTrackMapper).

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

/*
 * Builds mission and progress records from their counterparts without keeping anything. The
 * authored definition goes through the shared track parser, while progress is copied by position
 * in both directions.
 */
#include "App/DataAccess/DailyMissionDataMapper.h"

#include "App/DataAccess/ProgressTrackMapper.h"

namespace Corvel::App::DataAccess {

using Definition = Services::DailyMissions::DailyMissionsProperties;

Entities::DailyMissions::DailyMissionsData DailyMissionDataMapper::ParseAchievement(
    const Definition& definition) {
    return ParseTrackDefinition<Entities::DailyMissions::DailyMissionsData>(definition);
}

// Arguments go by position: id, repetitions, completed, then the flag. Keep this order the same in
// ParseDailyMissionProgressData, or a load followed by a flush would exchange the counters.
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

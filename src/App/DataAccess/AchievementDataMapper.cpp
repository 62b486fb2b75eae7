/*
 * Converts achievement data between its stored, authored and domain forms, delegating definitions
 * to the shared track parser and copying progress by constructor.
 */
#include "App/DataAccess/AchievementDataMapper.h"

#include "App/DataAccess/ProgressTrackMapper.h"

namespace Corvel::App::DataAccess {

using Definition = Services::Achievements::AchievementsProperties;

// The template argument selects the record type to build; the parsing rules themselves are shared.
Entities::Achievements::AchievementsData AchievementDataMapper::ParseAchievement(
    const Definition& definition) {
    return ParseTrackDefinition<Entities::Achievements::AchievementsData>(definition);
}

// Arguments go by position: id, repetitions, completed, flag. The reverse conversion below uses
// the same order, and a swap in only one of them would exchange the two counters on a save and
// load.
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

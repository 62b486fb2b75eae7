#pragma once

// Turns the authored achievement into the mission record, and converts progress between the domain
// record and the stored record (field for field). Stateless.
// The definition is parsed by ParseTrackDefinition (see ProgressTrackMapper).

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

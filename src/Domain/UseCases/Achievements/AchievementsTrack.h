#pragma once

// How the progress-track use cases (ProgressTrack/) reach the achievement family: its records, its
// services and the reward-box access, the id its data service is bound under, and the service calls that
// carry the family's own names.

#include <vector>

#include "Domain/DataAccess/IAchievementsDataAccess.h"
#include "Domain/Services/Achievements/IAchievementProgressService.h"
#include "Domain/Services/Achievements/IAchievementsDataService.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Domain::UseCases::Achievements {

struct AchievementsTrack {
    AchievementsTrack() = delete;

    using Data = Entities::Achievements::AchievementsData;
    using Progress = Entities::Achievements::AchievementsProgress;
    using DataService = Services::Achievements::IAchievementsDataService;
    using ProgressService = Services::Achievements::IAchievementProgressService;
    using RewardBoxes = DataAccess::IAchievementsDataAccess;
    static constexpr int DataServiceId = Shared::InjectionReferences::AchievementDataService;

    static Data& Record(DataService& service, int id) { return service.GetAchievement(id); }
    static std::vector<Data*> Records(DataService& service) { return service.GetAllAchievements(); }
    static Progress& ProgressOf(ProgressService& service, int id) {
        return service.GetAchievementProgress(id);
    }
    static void StoreProgress(ProgressService& service, int id, int repetitions, int completed, bool status) {
        service.UpdateAchievement(id, repetitions, completed, status);
    }
};

}  // namespace Corvel::Domain::UseCases::Achievements

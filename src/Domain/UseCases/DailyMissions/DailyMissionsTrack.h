#pragma once

// How the progress-track use cases (ProgressTrack/) reach the daily-mission family: its records, its
// services and the reward-box access, the id its data service is bound under, and the service calls that
// carry the family's own names.

#include <vector>

#include "Domain/DataAccess/IDailyMissionsDataAccess.h"
#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "Domain/Services/DailyMissions/IDailyMissionsProgressService.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Domain::UseCases::DailyMissions {

struct DailyMissionsTrack {
    DailyMissionsTrack() = delete;

    using Data = Entities::DailyMissions::DailyMissionsData;
    using Progress = Entities::DailyMissions::DailyMissionsProgress;
    using DataService = Services::DailyMissions::IDailyMissionsDataService;
    using ProgressService = Services::DailyMissions::IDailyMissionsProgressService;
    using RewardBoxes = DataAccess::IDailyMissionsDataAccess;
    static constexpr int DataServiceId = Shared::InjectionReferences::DailyMissionsDataService;

    static Data& Record(DataService& service, int id) { return service.GetDailyMission(id); }
    static std::vector<Data*> Records(DataService& service) { return service.GetAllDailyMissions(); }
    static Progress& ProgressOf(ProgressService& service, int id) {
        return service.GetDailyMissionProgress(id);
    }
    static void StoreProgress(ProgressService& service, int id, int repetitions, int completed, bool status) {
        service.UpdateDailyMissions(id, repetitions, completed, status);
    }
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

#pragma once

// IDailyMissionsUseCase over the daily mission data service and the progress service.

#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "Domain/Services/DailyMissions/IDailyMissionsProgressService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsUseCase.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class DailyMissionsUseCase final : public IDailyMissionsUseCase {
public:
    DailyMissionsUseCase(Services::DailyMissions::IDailyMissionsDataService& dataService,
                         Services::Debug::IDebugService& debugService,
                         Services::DailyMissions::IDailyMissionsProgressService& progressService)
        : _dataService(dataService), _debugService(debugService), _progressService(progressService) {}

    std::vector<Entities::DailyMissions::DailyMissionsData*> getDailyMissions() override {
        return _dataService.GetAllDailyMissions();
    }
    Entities::DailyMissions::DailyMissionsData& getDailyMission(int id) override {
        auto& record = _dataService.GetDailyMission(id);
        const auto& progress = _progressService.GetDailyMissionProgress(id);
        record._currentRepetitions = progress._currentRepetitions;
        record._currentCompleted = progress._currentCompleted;
        record._status = progress._isCompleted;
        return _dataService.GetDailyMission(id);
    }

private:
    Services::DailyMissions::IDailyMissionsDataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    Services::DailyMissions::IDailyMissionsProgressService& _progressService;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::DailyMissions::DailyMissionsUseCase> {
    using Args = platform::di::Args<
        platform::di::Id<Corvel::Domain::Services::DailyMissions::IDailyMissionsDataService,
                         Corvel::Shared::InjectionReferences::DailyMissionsDataService>,
        Corvel::Domain::Services::Debug::IDebugService,
        Corvel::Domain::Services::DailyMissions::IDailyMissionsProgressService>;
};

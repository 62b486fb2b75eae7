#pragma once

// IAchievementsUseCase over the achievement data service and the progress service.

#include "Domain/Services/Achievements/IAchievementProgressService.h"
#include "Domain/Services/Achievements/IAchievementsDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Achievements/IAchievementsUseCase.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Achievements {

class AchievementsUseCase final : public IAchievementsUseCase {
public:
    AchievementsUseCase(Services::Achievements::IAchievementsDataService& dataService,
                        Services::Debug::IDebugService& debugService,
                        Services::Achievements::IAchievementProgressService& progressService)
        : _dataService(dataService), _debugService(debugService), _progressService(progressService) {}

    std::vector<Entities::Achievements::AchievementsData*> getAchievements() override {
        return _dataService.GetAllAchievements();
    }
    Entities::Achievements::AchievementsData& getAchievement(int id) override {
        auto& record = _dataService.GetAchievement(id);
        const auto& progress = _progressService.GetAchievementProgress(id);
        record._currentRepetitions = progress._currentRepetitions;
        record._currentCompleted = progress._currentCompleted;
        record._status = progress._isCompleted;
        return _dataService.GetAchievement(id);
    }

private:
    Services::Achievements::IAchievementsDataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    Services::Achievements::IAchievementProgressService& _progressService;
};

}  // namespace Corvel::Domain::UseCases::Achievements

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Achievements::AchievementsUseCase> {
    using Args =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Achievements::IAchievementsDataService,
                                            Corvel::Shared::InjectionReferences::AchievementDataService>,
                           Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::Services::Achievements::IAchievementProgressService>;
};

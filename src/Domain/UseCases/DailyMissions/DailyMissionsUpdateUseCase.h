#pragma once

// IDailyMissionsUpdateUseCase: each counted event advances its goals by the progress rule
// (CalculateMissionProgress) and writes the result back through the progress service.

#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "Domain/Services/DailyMissions/IDailyMissionsProgressService.h"
#include "Domain/Services/DailyMissions/MissionProgressStep.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsUpdateUseCase.h"
#include "Domain/UseCases/DailyMissions/MissionGoals.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class DailyMissionsUpdateUseCase final : public IDailyMissionsUpdateUseCase {
    using Goals = DailyMissions::MissionGoals;

public:
    DailyMissionsUpdateUseCase(Services::DailyMissions::IDailyMissionsDataService& dataService,
                               Services::Debug::IDebugService& debugService,
                               Services::DailyMissions::IDailyMissionsProgressService& progressService)
        : _dataService(dataService), _debugService(debugService), _progressService(progressService) {}

    void addEnemyKills(int kills) override { Advance(Goals::EnemyKills, kills); }
    void addStorePurchases() override { Advance(Goals::StorePurchases, 1); }
    void addRevive(int revives) override { Advance(Goals::Revive, revives); }
    void addCubes(int cubes) override {
        Advance(Goals::CubesFirst, cubes);
        Advance(Goals::CubesSecond, cubes);
    }
    void addUnlockedWeapon(const std::string& type) override {
        if (const int goal = Goals::UnlockedWeapon(type); goal != 0) Advance(goal, 1);
    }
    void addOpenGifs(int gifts) override { Advance(Goals::OpenGifts, gifts); }
    void addLevelFinish(const std::string& difficulty) override {
        if (const int goal = Goals::LevelFinish(difficulty); goal != 0) Advance(goal, 1);
    }
    void addUpgradeWeapon() override { Advance(Goals::UpgradeWeapon, 1); }
    void addUseSimpTickets(int tickets) override { Advance(Goals::UseSimpTickets, tickets); }
    void addHeadshot(int amount) override { Advance(Goals::Headshot, amount); }
    void addColledtedStars(int stars) override { Advance(Goals::CollectedStars, stars); }

    Entities::DailyMissions::DailyMissionsProgress& calculateProgres(
        Entities::DailyMissions::DailyMissionsData& record,
        Entities::DailyMissions::DailyMissionsProgress& progress, int add) {
        return Services::DailyMissions::CalculateMissionProgress(record, progress, add);
    }

private:
    void Advance(int id, int amount) {
        auto& record = _dataService.GetDailyMission(id);
        auto& progress = _progressService.GetDailyMissionProgress(id);
        calculateProgres(record, progress, amount);
        _progressService.UpdateDailyMissions(id, progress._currentRepetitions, progress._currentCompleted,
                                             progress._isCompleted);
    }

    Services::DailyMissions::IDailyMissionsDataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    Services::DailyMissions::IDailyMissionsProgressService& _progressService;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::DailyMissions::DailyMissionsUpdateUseCase> {
    using Args = platform::di::Args<
        platform::di::Id<Corvel::Domain::Services::DailyMissions::IDailyMissionsDataService,
                         Corvel::Shared::InjectionReferences::DailyMissionsDataService>,
        Corvel::Domain::Services::Debug::IDebugService,
        Corvel::Domain::Services::DailyMissions::IDailyMissionsProgressService>;
};

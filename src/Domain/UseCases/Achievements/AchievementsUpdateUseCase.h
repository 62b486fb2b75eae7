#pragma once

// IAchievementsUpdateUseCase: each counted event advances its goals by the progress rule
// (CalculateMissionProgress) and writes the result back through the progress service.

#include "Domain/Services/Achievements/IAchievementProgressService.h"
#include "Domain/Services/Achievements/IAchievementsDataService.h"
#include "Domain/Services/DailyMissions/MissionProgressStep.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Achievements/IAchievementsUpdateUseCase.h"
#include "Domain/UseCases/DailyMissions/MissionGoals.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Achievements {

class AchievementsUpdateUseCase final : public IAchievementsUpdateUseCase {
    using Goals = DailyMissions::MissionGoals;

public:
    AchievementsUpdateUseCase(Services::Achievements::IAchievementsDataService& dataService,
                              Services::Debug::IDebugService& debugService,
                              Services::Achievements::IAchievementProgressService& progressService)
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

    Entities::Achievements::AchievementsProgress& calculateProgres(
        Entities::Achievements::AchievementsData& record,
        Entities::Achievements::AchievementsProgress& progress, int add) {
        return Services::DailyMissions::CalculateMissionProgress(record, progress, add);
    }

private:
    void Advance(int id, int amount) {
        auto& record = _dataService.GetAchievement(id);
        auto& progress = _progressService.GetAchievementProgress(id);
        calculateProgres(record, progress, amount);
        _progressService.UpdateAchievement(id, progress._currentRepetitions, progress._currentCompleted,
                                           progress._isCompleted);
    }

    Services::Achievements::IAchievementsDataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    Services::Achievements::IAchievementProgressService& _progressService;
};

}  // namespace Corvel::Domain::UseCases::Achievements

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Achievements::AchievementsUpdateUseCase> {
    using Args =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Achievements::IAchievementsDataService,
                                            Corvel::Shared::InjectionReferences::AchievementDataService>,
                           Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::Services::Achievements::IAchievementProgressService>;
};

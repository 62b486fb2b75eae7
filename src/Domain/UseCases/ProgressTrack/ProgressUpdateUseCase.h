#pragma once

// The update use case of a progress list, for a family's Track (AchievementsTrack,
// DailyMissionsTrack) and the family's port it implements: each counted event advances its goals by the
// progress rule (CalculateMissionProgress) and writes the result back through the family's progress service.
// Goals without a record raise KeyNotFoundException from the data service.

#include <string>

#include "Domain/Services/DailyMissions/MissionProgressStep.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/DailyMissions/MissionGoals.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::ProgressTrack {

template <class Track, class Port>
class ProgressUpdateUseCase : public Port {
    using Goals = DailyMissions::MissionGoals;
    using Data = typename Track::Data;
    using Progress = typename Track::Progress;
    using DataService = typename Track::DataService;
    using ProgressService = typename Track::ProgressService;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<platform::di::Id<DataService, Track::DataServiceId>,
                                          Services::Debug::IDebugService, ProgressService>;

    ProgressUpdateUseCase(DataService& dataService, Services::Debug::IDebugService& debugService,
                          ProgressService& progressService)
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

    Progress& calculateProgres(Data& record, Progress& progress, int add) {
        return Services::DailyMissions::CalculateMissionProgress(record, progress, add);
    }

private:
    void Advance(int id, int amount) {
        auto& record = Track::Record(_dataService, id);
        auto& progress = Track::ProgressOf(_progressService, id);
        calculateProgres(record, progress, amount);
        Track::StoreProgress(_progressService, id, progress._currentRepetitions, progress._currentCompleted,
                             progress._isCompleted);
    }

    DataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    ProgressService& _progressService;
};

}  // namespace Corvel::Domain::UseCases::ProgressTrack

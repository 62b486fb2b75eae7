/*
 * Passes achievement calls straight through to the progress access, which holds the state; nothing
 * is cached or checked here. Reads give either a list of the caller's own or a live reference, and
 * loading is the one asynchronous step.
 */
#pragma once

// IAchievementProgressService over the per-player progress access. Bound app-wide.

#include <utility>

#include "Domain/DataAccess/IAchievementsProgressAccess.h"
#include "Domain/Services/Achievements/IAchievementProgressService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::Services::Achievements {

class AchievementsProgressService final : public IAchievementProgressService {
public:
    AchievementsProgressService(Debug::IDebugService& debugService,
                                DataAccess::IAchievementsProgressAccess& progressAccess)
        : _debugService(debugService), _progressAccess(progressAccess) {}

    // The returned vector belongs to the caller, so adding or removing entries in it leaves the
    // access untouched.
    std::vector<Entities::Achievements::AchievementsProgress> GetAllAchievementsProgress() override {
        return _progressAccess.getAllAchievements();
    }
    // Handed on by reference, not copied: a write through it reaches the access's object without
    // going through UpdateAchievement.
    Entities::Achievements::AchievementsProgress& GetAchievementProgress(int id) override {
        return _progressAccess.getAchievementsProgress(id);
    }
    void CreateAchievements(const std::vector<int>& ids) override { _progressAccess.CreateAchievements(ids); }
    // Completes only after the access's own load has, so progress should be read after awaiting
    // this task.
    platform::async::Task<> LoadAchievements() override {
        platform::async::Task<> load = _progressAccess.LoadAchievements();
        co_await std::move(load);
    }
    // No limit or completion rule is applied here; the caller works out the counters and status
    // first.
    void UpdateAchievement(int id, int newRepetitions, int newCompleted, bool status) override {
        _progressAccess.UpdateAchievements(id, newRepetitions, newCompleted, status);
    }

private:
    [[maybe_unused]] Debug::IDebugService& _debugService;  // held, not used
    // Borrowed: the access must outlive this service.
    DataAccess::IAchievementsProgressAccess& _progressAccess;
};

}  // namespace Corvel::Domain::Services::Achievements

// Args follows the constructor's parameter order; change both together.
template <>
struct platform::di::Inject<Corvel::Domain::Services::Achievements::AchievementsProgressService> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::DataAccess::IAchievementsProgressAccess>;
};

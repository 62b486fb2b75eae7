/*
 * Forwards daily-mission calls by id to the progress access and keeps no mission state of its own,
 * so what one caller updates is seen by others through that access. Loading suspends until the
 * access has finished; the other calls return directly.
 */
#pragma once

// IDailyMissionsProgressService over the per-player progress access. Bound app-wide.

#include <utility>

#include "Domain/DataAccess/IDailyMissionsProgressAccess.h"
#include "Domain/Services/DailyMissions/IDailyMissionsProgressService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::Services::DailyMissions {

class DailyMissionsProgressService final : public IDailyMissionsProgressService {
public:
    DailyMissionsProgressService(Debug::IDebugService& debugService,
                                 DataAccess::IDailyMissionsProgressAccess& progressAccess)
        : _debugService(debugService), _progressAccess(progressAccess) {}

    // Returns a separate vector; to change stored progress, use UpdateDailyMissions or the
    // reference from GetDailyMissionProgress.
    std::vector<Entities::DailyMissions::DailyMissionsProgress> GetAllDailyMissionsProgress() override {
        return _progressAccess.getAllDailyMissions();
    }
    // The reference comes from the access unchanged, so its lifetime is the access's to decide,
    // not this service's.
    Entities::DailyMissions::DailyMissionsProgress& GetDailyMissionProgress(int id) override {
        return _progressAccess.getDailyMissionsProgress(id);
    }
    void CreateDailyMissions(const std::vector<int>& ids) override {
        _progressAccess.CreateDailyMissions(ids);
    }
    platform::async::Task<> LoadDailyMissions() override {
        platform::async::Task<> load = _progressAccess.LoadDailyMissions();
        co_await std::move(load);
    }
    // Values pass on as given, with no carry-over: for a target of 3, a count of 4 is not turned
    // into one repetition and a count of 1, as CalculateMissionProgress would do.
    void UpdateDailyMissions(int id, int newRepetitions, int newCompleted, bool status) override {
        _progressAccess.UpdateDailyMissions(id, newRepetitions, newCompleted, status);
    }

private:
    [[maybe_unused]] Debug::IDebugService& _debugService;  // held, not used
    // Not owned; it has to stay alive as long as this service.
    DataAccess::IDailyMissionsProgressAccess& _progressAccess;
};

}  // namespace Corvel::Domain::Services::DailyMissions

// The types match the constructor's parameters in order.
template <>
struct platform::di::Inject<Corvel::Domain::Services::DailyMissions::DailyMissionsProgressService> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::DataAccess::IDailyMissionsProgressAccess>;
};

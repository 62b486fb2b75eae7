#pragma once

// The reading use case of a progress list, for a family's Track (AchievementsTrack,
// DailyMissionsTrack) and the family's port it implements, over the family's data service and progress
// service. The family's own class names the two reads (getAchievements / getDailyMissions and the one-record
// reads) and answers them with Records and RecordWithProgress.

#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::ProgressTrack {

template <class Track, class Port>
class ProgressReadUseCase : public Port {
    using Data = typename Track::Data;
    using DataService = typename Track::DataService;
    using ProgressService = typename Track::ProgressService;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<platform::di::Id<DataService, Track::DataServiceId>,
                                          Services::Debug::IDebugService, ProgressService>;

    ProgressReadUseCase(DataService& dataService, Services::Debug::IDebugService& debugService,
                        ProgressService& progressService)
        : _dataService(dataService), _debugService(debugService), _progressService(progressService) {}

protected:
    // The records as they stand (their counters are not refreshed from the progress).
    std::vector<Data*> Records() { return Track::Records(_dataService); }
    // The record with its progress copied in (counters and status).
    Data& RecordWithProgress(int id) {
        auto& record = Track::Record(_dataService, id);
        const auto& progress = Track::ProgressOf(_progressService, id);
        record._currentRepetitions = progress._currentRepetitions;
        record._currentCompleted = progress._currentCompleted;
        record._status = progress._isCompleted;
        return Track::Record(_dataService, id);
    }

private:
    DataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    ProgressService& _progressService;
};

}  // namespace Corvel::Domain::UseCases::ProgressTrack

#pragma once

// IDailyMissionsUseCase: the progress-track reading use case (ProgressReadUseCase) of the daily mission
// family, over its data service and its progress service.

#include <vector>

#include "Domain/UseCases/DailyMissions/DailyMissionsTrack.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsUseCase.h"
#include "Domain/UseCases/ProgressTrack/ProgressReadUseCase.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class DailyMissionsUseCase final
    : public ProgressTrack::ProgressReadUseCase<DailyMissionsTrack, IDailyMissionsUseCase> {
public:
    using ProgressReadUseCase::ProgressReadUseCase;

    std::vector<Entities::DailyMissions::DailyMissionsData*> getDailyMissions() override { return Records(); }
    Entities::DailyMissions::DailyMissionsData& getDailyMission(int id) override {
        return RecordWithProgress(id);
    }
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::DailyMissions::DailyMissionsUseCase> {
    using Args = Corvel::Domain::UseCases::DailyMissions::DailyMissionsUseCase::InjectArgs;
};

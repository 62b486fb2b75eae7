#pragma once

// IDailyMissionsRewardsUseCase: the progress-track rewards use case (ProgressRewardsUseCase) of the
// daily mission family, over its data service and its reward-box data access.

#include "Domain/UseCases/DailyMissions/DailyMissionsTrack.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsRewardsUseCase.h"
#include "Domain/UseCases/ProgressTrack/ProgressRewardsUseCase.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class DailyMissionsRewardsUseCase final
    : public ProgressTrack::ProgressRewardsUseCase<DailyMissionsTrack, IDailyMissionsRewardsUseCase> {
public:
    using ProgressRewardsUseCase::ProgressRewardsUseCase;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::DailyMissions::DailyMissionsRewardsUseCase> {
    using Args = Corvel::Domain::UseCases::DailyMissions::DailyMissionsRewardsUseCase::InjectArgs;
};

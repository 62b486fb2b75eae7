#pragma once

// IAchievementsRewardsUseCase: the progress-track rewards use case (ProgressRewardsUseCase) of the
// achievement family, over its data service and its reward-box data access.

#include "Domain/UseCases/Achievements/AchievementsTrack.h"
#include "Domain/UseCases/Achievements/IAchievementsRewardsUseCase.h"
#include "Domain/UseCases/ProgressTrack/ProgressRewardsUseCase.h"

namespace Corvel::Domain::UseCases::Achievements {

class AchievementsRewardsUseCase final
    : public ProgressTrack::ProgressRewardsUseCase<AchievementsTrack, IAchievementsRewardsUseCase> {
public:
    using ProgressRewardsUseCase::ProgressRewardsUseCase;
};

}  // namespace Corvel::Domain::UseCases::Achievements

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Achievements::AchievementsRewardsUseCase> {
    using Args = Corvel::Domain::UseCases::Achievements::AchievementsRewardsUseCase::InjectArgs;
};

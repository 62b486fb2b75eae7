#pragma once

// Creates the reward preview boxes of one daily mission (see IProgressRewardsUseCase). Main thread only.

#include "Domain/UseCases/ProgressTrack/IProgressRewardsUseCase.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class IDailyMissionsRewardsUseCase : public ProgressTrack::IProgressRewardsUseCase {};

}  // namespace Corvel::Domain::UseCases::DailyMissions

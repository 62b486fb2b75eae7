#pragma once

// Creates the reward preview boxes of one achievement (see IProgressRewardsUseCase). Main thread only.

#include "Domain/UseCases/ProgressTrack/IProgressRewardsUseCase.h"

namespace Corvel::Domain::UseCases::Achievements {

class IAchievementsRewardsUseCase : public ProgressTrack::IProgressRewardsUseCase {};

}  // namespace Corvel::Domain::UseCases::Achievements

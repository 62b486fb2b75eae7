#pragma once

// Creates the reward preview boxes of one entry of a progress list (achievements or daily
// missions). Each family names its own use case on top of this one (IAchievementsRewardsUseCase,
// IDailyMissionsRewardsUseCase). Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::ProgressTrack {

class IProgressRewardsUseCase {
public:
    virtual ~IProgressRewardsUseCase() = default;

    // One box per reward, in list order, each awaited before the next; none for an id below 1. A
    // failed box faults the task; the boxes made before it stay.
    virtual platform::async::Task<> CreateRewards(int id) = 0;
};

}  // namespace Corvel::Domain::UseCases::ProgressTrack

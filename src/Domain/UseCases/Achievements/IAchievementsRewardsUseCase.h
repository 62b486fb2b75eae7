#pragma once

// Creates the reward preview boxes of one achievement. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Achievements {

class IAchievementsRewardsUseCase {
public:
    virtual ~IAchievementsRewardsUseCase() = default;

    // One box per reward, in list order, each awaited before the next; none for an id below 1. A
    // failed box faults the task; the boxes made before it stay.
    virtual platform::async::Task<> CreateRewards(int id) = 0;
};

}  // namespace Corvel::Domain::UseCases::Achievements

#pragma once

// Makes the reward preview box of one reward of a progress list (achievements, daily missions) and
// hands it to that list's window. Each family names its own access on top of this one
// (IAchievementsDataAccess, IDailyMissionsDataAccess). Main thread only.

#include "Entities/RewardItem.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IProgressRewardBoxAccess {
public:
    virtual ~IProgressRewardBoxAccess() = default;

    // Completes when the box is in the window; a failed box faults it before the window gets it.
    virtual platform::async::Task<> AddRewardBox(const Entities::RewardItem& item) = 0;
};

}  // namespace Corvel::Domain::DataAccess

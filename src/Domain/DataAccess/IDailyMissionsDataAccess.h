#pragma once

// Makes the reward preview box of one daily mission reward and hands it to the list window. Main
// thread only.

#include "Entities/RewardItem.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IDailyMissionsDataAccess {
public:
    virtual ~IDailyMissionsDataAccess() = default;

    // Completes when the box is in the window; a failed box faults it before the window gets it.
    virtual platform::async::Task<> AddRewardBox(const Entities::RewardItem& item) = 0;
};

}  // namespace Corvel::Domain::DataAccess

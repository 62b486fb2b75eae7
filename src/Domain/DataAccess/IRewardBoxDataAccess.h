#pragma once

// Builds one reward box of a reward list. No implementation builds anything yet: the only one
// raises a not-implemented error.

#include "Entities/RewardBox.h"
#include "Entities/RewardItem.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class IRewardBoxDataAccess {
public:
    virtual ~IRewardBoxDataAccess() = default;

    virtual platform::async::Task<Entities::RewardBox> AddRewardBox(const Entities::RewardItem& item) = 0;
};

}  // namespace Corvel::Domain::DataAccess

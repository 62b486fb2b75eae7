#pragma once

// Makes the reward preview box of one daily mission reward and hands it to the list window (see
// IProgressRewardBoxAccess). Main thread only.

#include "Domain/DataAccess/IProgressRewardBoxAccess.h"

namespace Corvel::Domain::DataAccess {

class IDailyMissionsDataAccess : public IProgressRewardBoxAccess {};

}  // namespace Corvel::Domain::DataAccess

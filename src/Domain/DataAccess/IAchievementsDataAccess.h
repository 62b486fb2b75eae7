#pragma once

// Makes the reward preview box of one achievement reward and hands it to the list window (see
// IProgressRewardBoxAccess). Main thread only.

#include "Domain/DataAccess/IProgressRewardBoxAccess.h"

namespace Corvel::Domain::DataAccess {

class IAchievementsDataAccess : public IProgressRewardBoxAccess {};

}  // namespace Corvel::Domain::DataAccess

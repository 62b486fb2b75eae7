#pragma once

// How a finished level's data reaches the reward screen of a level scene: AddFinishedLevelData
// hands it to the screen, Show(true) opens the screen (Show(false) does nothing). Main thread only.

#include "Shared/LevelCompletedData.h"

namespace Corvel::Domain::DataAccess {

class IRewardScreenDataAccess {
public:
    virtual ~IRewardScreenDataAccess() = default;

    virtual void AddFinishedLevelData(const Shared::LevelCompletedData& data) = 0;
    virtual void Show(bool visible) = 0;
};

}  // namespace Corvel::Domain::DataAccess

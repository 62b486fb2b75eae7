#pragma once

// The reward screen's presenter as its data access drives it: Show makes the screen visible;
// SetRewardsData starts filling the screen from a finished level's data and returns at once.
// Main thread only.

#include "Shared/LevelCompletedData.h"

namespace Corvel::InterfacesAdapters::RewardScreen {

class IRewardScreenPresenter {
public:
    virtual ~IRewardScreenPresenter() = default;

    virtual void Show() = 0;
    virtual void SetRewardsData(const Shared::LevelCompletedData& levelData) = 0;
};

}  // namespace Corvel::InterfacesAdapters::RewardScreen

#pragma once

// How a won level reaches its reward screen: the level's manager calls ShowRewardScreen, then
// SetFinishedLevelData, then sets the time scale to 0 (the screen counts on real time). Main
// thread only.

#include <optional>
#include <string>

#include "Shared/LevelManagerXPData.h"
#include "Shared/LevelRewardData.h"
#include "Shared/RecordList.h"
#include "Shared/WeaponMasterData.h"

namespace Corvel::Domain::UseCases::RewardScreen {

class IRewardScreenServices {
public:
    virtual ~IRewardScreenServices() = default;

    virtual void ShowRewardScreen() = 0;
    // levelName and world are not used: the record names the current level and its world.
    // rewards must hold at least one entry (only the first is paid).
    virtual void SetFinishedLevelData(const std::string& levelName, const std::string& world,
                                      Shared::RecordList<Shared::LevelRewardData> rewards,
                                      std::optional<Shared::WeaponMasterData> weapon,
                                      Shared::LevelManagerXPData levelManagerXPData) = 0;
};

}  // namespace Corvel::Domain::UseCases::RewardScreen

/*
 * Forwards a won level's result to the reward screen's data access in one LevelCompletedData
 * record. The level name and world are read from the level data access when the call is made,
 * while the rewards, weapon and XP data come from the caller.
 */
#pragma once

// IRewardScreenServices of a level scene over the reward screen's data access: the finished
// level's record carries the current level's scene name and "World{n}" of the world that holds it.
// Main thread only.

#include <utility>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/IRewardScreenDataAccess.h"
#include "Domain/UseCases/RewardScreen/IRewardScreenServices.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::RewardScreen {

class RewardScreenUseCase final : public IRewardScreenServices, public platform::di::IDisposable {
public:
    RewardScreenUseCase(DataAccess::IRewardScreenDataAccess& rewardScreenDataAccess,
                        DataAccess::ILevelDataAccess& levelDataAccess)
        : _rewardScreenDataAccess(rewardScreenDataAccess), _levelDataAccess(levelDataAccess) {}

    void ShowRewardScreen() override { _rewardScreenDataAccess.Show(true); }
    void SetFinishedLevelData(const std::string& levelName, const std::string& world,
                              Shared::RecordList<Shared::LevelRewardData> rewards,
                              std::optional<Shared::WeaponMasterData> weapon,
                              Shared::LevelManagerXPData levelManagerXPData) override {
        (void)levelName;
        (void)world;
        // The names come from the current level, so this must run before that level changes. With
        // GetWorldFromLevel returning 2, for example, the record's world is "World2". The rewards
        // and weapon are taken by value and moved on, so neither is usable here afterwards.
        _rewardScreenDataAccess.AddFinishedLevelData(Shared::LevelCompletedData(
            _levelDataAccess.GetCurrentLevelName(),
            "World" + std::to_string(_levelDataAccess.GetWorldFromLevel(_levelDataAccess.GetCurrentLevel())),
            std::move(rewards), std::move(weapon), levelManagerXPData));
    }
    // Nothing to release: both members are references to objects this class does not own.
    void Dispose() override {}

private:
    DataAccess::IRewardScreenDataAccess& _rewardScreenDataAccess;
    DataAccess::ILevelDataAccess& _levelDataAccess;
};

}  // namespace Corvel::Domain::UseCases::RewardScreen

// Args follow the constructor's parameter order; the level data access is requested under the
// LevelDataService id, the reward screen's without one.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::RewardScreen::RewardScreenUseCase> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::IRewardScreenDataAccess,
                                    platform::di::Id<Corvel::Domain::DataAccess::ILevelDataAccess,
                                                     Corvel::Shared::InjectionReferences::LevelDataService>>;
};

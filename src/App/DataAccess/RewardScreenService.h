#pragma once

// IRewardScreenDataAccess of a level scene: hands a finished level's data to the reward screen's
// presenter (RewardScreen 31) and opens the screen; Show(false) does nothing. Main thread only.

#include "Domain/DataAccess/IRewardScreenDataAccess.h"
#include "InterfacesAdapters/RewardScreen/IRewardScreenPresenter.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class RewardScreenService final : public Domain::DataAccess::IRewardScreenDataAccess {
public:
    explicit RewardScreenService(InterfacesAdapters::RewardScreen::IRewardScreenPresenter& rewardScreen)
        : _rewardScreen(rewardScreen) {}

    void AddFinishedLevelData(const Shared::LevelCompletedData& data) override {
        _rewardScreen.SetRewardsData(data);
    }
    void Show(bool visible) override {
        if (visible) _rewardScreen.Show();
    }

private:
    InterfacesAdapters::RewardScreen::IRewardScreenPresenter& _rewardScreen;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::RewardScreenService> {
    using Args =
        platform::di::Args<platform::di::Id<Corvel::InterfacesAdapters::RewardScreen::IRewardScreenPresenter,
                                            Corvel::Shared::InjectionReferences::RewardScreen>>;
};

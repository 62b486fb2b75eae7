#pragma once

// IAchievementsRewardsUseCase over the achievement data service and the reward-box data access.

#include "Domain/DataAccess/IAchievementsDataAccess.h"
#include "Domain/Services/Achievements/IAchievementsDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Achievements/IAchievementsRewardsUseCase.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Achievements {

class AchievementsRewardsUseCase final : public IAchievementsRewardsUseCase {
public:
    AchievementsRewardsUseCase(Services::Achievements::IAchievementsDataService& dataService,
                               Services::Debug::IDebugService& debugService,
                               DataAccess::IAchievementsDataAccess& dataAccess)
        : _dataService(dataService), _debugService(debugService), _dataAccess(dataAccess) {}

    platform::async::Task<> CreateRewards(int id) override {
        const std::vector<Entities::RewardData> rewards = _dataService.GetReward(id);
        for (const auto& reward : rewards) {
            platform::async::Task<> box =
                _dataAccess.AddRewardBox(Entities::RewardItem(reward._id, reward._type, reward._amount));
            co_await std::move(box);
        }
    }

private:
    Services::Achievements::IAchievementsDataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    DataAccess::IAchievementsDataAccess& _dataAccess;
};

}  // namespace Corvel::Domain::UseCases::Achievements

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Achievements::AchievementsRewardsUseCase> {
    using Args =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Achievements::IAchievementsDataService,
                                            Corvel::Shared::InjectionReferences::AchievementDataService>,
                           Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::DataAccess::IAchievementsDataAccess>;
};

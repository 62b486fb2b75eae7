#pragma once

// IDailyMissionsRewardsUseCase over the daily mission data service and the reward-box data access.

#include "Domain/DataAccess/IDailyMissionsDataAccess.h"
#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsRewardsUseCase.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::DailyMissions {

class DailyMissionsRewardsUseCase final : public IDailyMissionsRewardsUseCase {
public:
    DailyMissionsRewardsUseCase(Services::DailyMissions::IDailyMissionsDataService& dataService,
                                Services::Debug::IDebugService& debugService,
                                DataAccess::IDailyMissionsDataAccess& dataAccess)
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
    Services::DailyMissions::IDailyMissionsDataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    DataAccess::IDailyMissionsDataAccess& _dataAccess;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::DailyMissions::DailyMissionsRewardsUseCase> {
    using Args = platform::di::Args<
        platform::di::Id<Corvel::Domain::Services::DailyMissions::IDailyMissionsDataService,
                         Corvel::Shared::InjectionReferences::DailyMissionsDataService>,
        Corvel::Domain::Services::Debug::IDebugService, Corvel::Domain::DataAccess::IDailyMissionsDataAccess>;
};

#pragma once

// The rewards use case of a progress list, for a family's Track (AchievementsTrack,
// DailyMissionsTrack) and the family's port it implements: over the family's data service and its reward-box
// data access.

#include <utility>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Entities/RewardItem.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::ProgressTrack {

template <class Track, class Port>
class ProgressRewardsUseCase : public Port {
    using DataService = typename Track::DataService;
    using RewardBoxes = typename Track::RewardBoxes;

public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<platform::di::Id<DataService, Track::DataServiceId>,
                                          Services::Debug::IDebugService, RewardBoxes>;

    ProgressRewardsUseCase(DataService& dataService, Services::Debug::IDebugService& debugService,
                           RewardBoxes& dataAccess)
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
    DataService& _dataService;
    [[maybe_unused]] Services::Debug::IDebugService& _debugService;  // held, not used
    RewardBoxes& _dataAccess;
};

}  // namespace Corvel::Domain::UseCases::ProgressTrack

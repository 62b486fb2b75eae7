#pragma once

// The reward-box data access of a progress list (achievements, daily missions): makes the preview
// box of one reward, hands its scene object to the family's list window (Presenter) by the reward
// id, then keeps a RewardBox record of it (nothing reads the list). A failed box fails the task
// before the window gets anything. Port is the family's IProgressRewardBoxAccess, DataService its
// data service (bound under DataServiceId). Main thread only.

#include <utility>
#include <vector>

#include "Domain/DataAccess/IIconDataAccess.h"
#include "Entities/RewardBox.h"
#include "Entities/RewardItem.h"
#include "InterfacesAdapters/Achievements/IRewardBoxInstantiator.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/GameObject.h"

namespace Corvel::App::DataAccess {

template <class Port, class DataService, int DataServiceId, class Presenter>
class ProgressRewardBoxDataAccess : public Port {
public:
    // What the container hands the constructor.
    using InjectArgs = platform::di::Args<
        InterfacesAdapters::Achievements::IRewardBoxInstantiator,
        platform::di::Id<DataService, DataServiceId>,
        platform::di::Id<Domain::DataAccess::IIconDataAccess, Shared::InjectionReferences::Icon>, Presenter>;

    ProgressRewardBoxDataAccess(InterfacesAdapters::Achievements::IRewardBoxInstantiator& instantiator,
                                DataService& dataService, Domain::DataAccess::IIconDataAccess& iconDataAccess,
                                Presenter& presenter)
        : _instantiator(instantiator),
          _dataService(dataService),
          _iconDataAccess(iconDataAccess),
          _presenter(presenter) {}

    platform::async::Task<> AddRewardBox(const Entities::RewardItem& item) override {
        const Entities::RewardItem reward = item;
        platform::async::Task<platform::engine::GameObject*> made =
            _instantiator.Instantiate(Shared::RewardBoxConfigurator(reward.Id, reward.ammount));
        platform::engine::GameObject* box = co_await std::move(made);
        _presenter.addToContainer(box, reward.Id);
        _rewardBoxes.emplace_back(reward.Id, reward.type, reward.ammount);
    }

private:
    InterfacesAdapters::Achievements::IRewardBoxInstantiator& _instantiator;
    [[maybe_unused]] DataService& _dataService;                             // held, not used
    [[maybe_unused]] Domain::DataAccess::IIconDataAccess& _iconDataAccess;  // held, not used
    Presenter& _presenter;
    std::vector<Entities::RewardBox> _rewardBoxes;
};

}  // namespace Corvel::App::DataAccess

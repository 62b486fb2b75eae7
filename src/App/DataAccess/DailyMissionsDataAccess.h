#pragma once

// IDailyMissionsDataAccess: makes the preview box of one reward, hands its scene object to the daily missions
// list window by the reward id, then keeps a RewardBox record of it (nothing reads the list). A
// failed box fails the task before the window gets anything. Main thread only.

#include <vector>

#include "Domain/DataAccess/IDailyMissionsDataAccess.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "Entities/RewardBox.h"
#include "InterfacesAdapters/Achievements/DailyMissionsPresenter.h"
#include "InterfacesAdapters/Achievements/IRewardBoxInstantiator.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class DailyMissionsDataAccess final : public Domain::DataAccess::IDailyMissionsDataAccess {
public:
    DailyMissionsDataAccess(InterfacesAdapters::Achievements::IRewardBoxInstantiator& instantiator,
                            Domain::Services::DailyMissions::IDailyMissionsDataService& dataService,
                            Domain::DataAccess::IIconDataAccess& iconDataAccess,
                            InterfacesAdapters::Achievements::DailyMissionsPresenter& presenter)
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
    [[maybe_unused]] Domain::Services::DailyMissions::IDailyMissionsDataService&
        _dataService;                                                       // held, not used
    [[maybe_unused]] Domain::DataAccess::IIconDataAccess& _iconDataAccess;  // held, not used
    InterfacesAdapters::Achievements::DailyMissionsPresenter& _presenter;
    std::vector<Entities::RewardBox> _rewardBoxes;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::DailyMissionsDataAccess> {
    using Args = platform::di::Args<
        Corvel::InterfacesAdapters::Achievements::IRewardBoxInstantiator,
        platform::di::Id<Corvel::Domain::Services::DailyMissions::IDailyMissionsDataService,
                         Corvel::Shared::InjectionReferences::DailyMissionsDataService>,
        platform::di::Id<Corvel::Domain::DataAccess::IIconDataAccess,
                         Corvel::Shared::InjectionReferences::Icon>,
        Corvel::InterfacesAdapters::Achievements::DailyMissionsPresenter>;
};

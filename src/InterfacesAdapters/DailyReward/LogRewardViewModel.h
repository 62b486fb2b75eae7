#pragma once

// The daily login reward window: the configured days (set by the window view), the claim button,
// and one command per day box of the strip. Visible starts false.

#include <memory>
#include <vector>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/RewardItem/RewardItem.h"

namespace Corvel::InterfacesAdapters::DailyReward {

class LogRewardViewModel final : public GenericContainers::ViewModel {
public:
    using Days = std::shared_ptr<const std::vector<Shared::RewardItem>>;  // a list is one value, by identity
    std::shared_ptr<platform::reactive::ReactiveProperty<Days>> ItemList =
        std::make_shared<platform::reactive::ReactiveProperty<Days>>(
            std::make_shared<const std::vector<Shared::RewardItem>>());
    std::shared_ptr<platform::reactive::ReactiveCommand<>> OnClick =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<Shared::RewardItemData>> SetItemData =
        std::make_shared<platform::reactive::ReactiveCommand<Shared::RewardItemData>>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const LogRewardViewModel&>(other);
        return ItemList == o.ItemList && OnClick == o.OnClick && SetItemData == o.SetItemData;
    }
};

}  // namespace Corvel::InterfacesAdapters::DailyReward

/*
 * Keeps the reward screen's values and button commands as separately owned reactive objects,
 * created together with the view model. Because each one sits behind a shared pointer, code that
 * copies a pointer can go on writing that value after the view model itself is gone. The flag that
 * RewardScreenPresenter sets in Show and Hide is not declared here but inherited from the base
 * view model.
 */
#pragma once

// The reward screen's state: the six score lines, the collectables line and the two buttons.
// TimeLevel, Stars, SetRewards and SetWeapon are there for the layout views; nothing fills them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/LevelRewardData.h"
#include "Shared/WeaponMasterData.h"

namespace Corvel::InterfacesAdapters::RewardScreen {

class RewardScreenViewModel final : public GenericContainers::ViewModel {
    template <class T>
    using Property = std::shared_ptr<platform::reactive::ReactiveProperty<T>>;
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;
    // Static, so the member initializers below can call it before the object is complete. Without
    // an argument T{} is the start value: 0 for an int score, no value for the optional text.
    template <class T>
    static Property<T> P(T initial = T{}) {
        return std::make_shared<platform::reactive::ReactiveProperty<T>>(std::move(initial));
    }

public:
    Command<> PlayAgain = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<> Continue = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Property<int> TotalKillScore = P<int>();
    Property<int> HeadShotScore = P<int>();
    Property<int> DifficultyScore = P<int>();
    Property<int> NoDeathScore = P<int>();
    Property<int> CollectableScore = P<int>();
    Property<std::optional<std::string>> CollectableText = P<std::optional<std::string>>();  // none: no text
    Property<int> FinalScore = P<int>();
    Property<int> TimeLevel = P<int>();
    Property<int> Stars = P<int>();
    Command<std::vector<Shared::LevelRewardData>> SetRewards =
        std::make_shared<platform::reactive::ReactiveCommand<std::vector<Shared::LevelRewardData>>>();
    Command<Shared::WeaponMasterData> SetWeapon =
        std::make_shared<platform::reactive::ReactiveCommand<Shared::WeaponMasterData>>();

protected:
    // Compares the pointers, not what they hold: two view models built separately are unequal even
    // when both show a final score of 0. The cast is unchecked, so the caller must pass a
    // RewardScreenViewModel.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const RewardScreenViewModel&>(other);
        return PlayAgain == o.PlayAgain && Continue == o.Continue && TotalKillScore == o.TotalKillScore &&
               HeadShotScore == o.HeadShotScore && DifficultyScore == o.DifficultyScore &&
               NoDeathScore == o.NoDeathScore && CollectableScore == o.CollectableScore &&
               CollectableText == o.CollectableText && FinalScore == o.FinalScore &&
               TimeLevel == o.TimeLevel && Stars == o.Stars && SetRewards == o.SetRewards &&
               SetWeapon == o.SetWeapon;
    }
};

}  // namespace Corvel::InterfacesAdapters::RewardScreen

/*
 * Holds the commands and state through which the achievements classes and their views talk, with
 * no logic beyond comparison. The first Show of the presenter executes ClearAchievements and then
 * CreateAchievements with one item per record. Later traffic concerns selection: a change of
 * CurrentAchievement makes the controller execute CleanRewards, and finished boxes come back
 * through the AddReward commands.
 */
#pragma once

// The achievements list window: its slots, the selected entry (-1: none) and the five reward
// holders' commands (Visible starts true). The slot view model is shared by all slots.

#include <memory>
#include <utility>
#include <vector>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/AchievementItemData.h"
#include "platform/engine/GameObject.h"

namespace Corvel::InterfacesAdapters::Achievements {

class AchievementsViewModel final : public GenericContainers::ViewModel {
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;

public:
    using Box = platform::engine::GameObject*;
    AchievementsViewModel() { Visible->SetValue(true); }

    // Executed before CreateAchievements, so slots already in the window are gone before the new
    // ones are built.
    Command<> ClearAchievements = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<std::vector<Shared::AchievementItemData>> CreateAchievements =
        std::make_shared<platform::reactive::ReactiveCommand<std::vector<Shared::AchievementItemData>>>();
    Command<> CleanRewards = std::make_shared<platform::reactive::ReactiveCommand<>>();
    // Which reward id reaches which holder is decided by addToContainer in ProgressListPresenter,
    // not here. That template uses the AddReward members by name, so they must be spelled alike in
    // both list view models.
    Command<Box> AddRewardCubes = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    Command<Box> AddRewardGems = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    Command<Box> AddRewardEpicShard = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    Command<Box> AddRewardRareShard = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    // Starting at -1, a tap on entry 4 stores 4; a second tap on 4 stops in changeRewards, so the
    // boxes are not rebuilt.
    std::shared_ptr<platform::reactive::ReactiveProperty<int>> CurrentAchievement =
        std::make_shared<platform::reactive::ReactiveProperty<int>>(-1);

protected:
    // The cast is unchecked, so other must already be known to be an AchievementsViewModel. Shared
    // pointers compare by identity: two separately built view models differ even when both have -1
    // selected, because each made its own commands.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const AchievementsViewModel&>(other);
        return ClearAchievements == o.ClearAchievements && CreateAchievements == o.CreateAchievements &&
               CleanRewards == o.CleanRewards && AddRewardCubes == o.AddRewardCubes &&
               AddRewardGems == o.AddRewardGems && AddRewardEpicShard == o.AddRewardEpicShard &&
               AddRewardRareShard == o.AddRewardRareShard && CurrentAchievement == o.CurrentAchievement;
    }
};

class AchievementSlotViewModel final : public GenericContainers::ViewModel {
public:
    AchievementSlotViewModel() { Visible->SetValue(true); }
    // Since the slots share this view model, the id of the tapped entry travels as the argument
    // and is not stored here.
    std::shared_ptr<platform::reactive::ReactiveCommand<int>> achievementSelected =
        std::make_shared<platform::reactive::ReactiveCommand<int>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<std::pair<int, Shared::AchievementItemData>>>
        updateAchievement = std::make_shared<
            platform::reactive::ReactiveCommand<std::pair<int, Shared::AchievementItemData>>>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const AchievementSlotViewModel&>(other);
        return achievementSelected == o.achievementSelected && updateAchievement == o.updateAchievement;
    }
};

}  // namespace Corvel::InterfacesAdapters::Achievements

/*
 * Carries the signals between the daily missions presenter, its controllers and the views. The
 * presenter drives the list commands and CurrentDailyMission through the member pointers in
 * DailyMissionsList, while the reward commands are used by name from the shared templates.
 * Selecting an entry therefore runs from dailyMissionSelected in the slot view model to
 * CurrentDailyMission here, and from there to CleanRewards and new AddReward calls.
 */
#pragma once

// The daily missions list window: its slots, the selected entry (-1: none) and the five reward
// holders' commands (Visible starts true). The slot view model is shared by all slots.

#include <memory>
#include <utility>
#include <vector>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/DailyMissionItemData.h"
#include "platform/engine/GameObject.h"

namespace Corvel::InterfacesAdapters::Achievements {

class DailyMissionsViewModel final : public GenericContainers::ViewModel {
    // The parameter pack allows both a bare signal, Command<>, and a command with a payload, such
    // as Command<Box>.
    template <class... T>
    using Command = std::shared_ptr<platform::reactive::ReactiveCommand<T...>>;

public:
    using Box = platform::engine::GameObject*;
    DailyMissionsViewModel() { Visible->SetValue(true); }

    Command<> ClearDailyMissions = std::make_shared<platform::reactive::ReactiveCommand<>>();
    // Executed once per presenter, on its first Show, with the whole list; with no records it
    // still runs, carrying an empty vector.
    Command<std::vector<Shared::DailyMissionItemData>> CreateDailyMissions =
        std::make_shared<platform::reactive::ReactiveCommand<std::vector<Shared::DailyMissionItemData>>>();
    // Executed on each selection change before the new rewards are requested, so the boxes of the
    // previous entry do not stay beside the new ones.
    Command<> CleanRewards = std::make_shared<platform::reactive::ReactiveCommand<>>();
    Command<Box> AddRewardCubes = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    Command<Box> AddRewardGems = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    // Reached for the exact reward id "EpicShard"; the comparison is case-sensitive, so
    // "epicshard" would match no holder.
    Command<Box> AddRewardEpicShard = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    Command<Box> AddRewardRareShard = std::make_shared<platform::reactive::ReactiveCommand<Box>>();
    // Holds an entry id, not a position in the list. changeRewards compares against it first, so
    // going from 2 to 7 notifies the controller, while 7 to 7 sets nothing.
    std::shared_ptr<platform::reactive::ReactiveProperty<int>> CurrentDailyMission =
        std::make_shared<platform::reactive::ReactiveProperty<int>>(-1);

protected:
    // Compares which command objects are held, not their state, so only view models sharing the
    // same pointers are equal. The static_cast relies on the caller having matched the types;
    // Visible is not compared here.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const DailyMissionsViewModel&>(other);
        return ClearDailyMissions == o.ClearDailyMissions && CreateDailyMissions == o.CreateDailyMissions &&
               CleanRewards == o.CleanRewards && AddRewardCubes == o.AddRewardCubes &&
               AddRewardGems == o.AddRewardGems && AddRewardEpicShard == o.AddRewardEpicShard &&
               AddRewardRareShard == o.AddRewardRareShard && CurrentDailyMission == o.CurrentDailyMission;
    }
};

class DailyMissionsSlotViewModel final : public GenericContainers::ViewModel {
public:
    DailyMissionsSlotViewModel() { Visible->SetValue(true); }
    std::shared_ptr<platform::reactive::ReactiveCommand<int>> dailyMissionSelected =
        std::make_shared<platform::reactive::ReactiveCommand<int>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<std::pair<int, Shared::DailyMissionItemData>>>
        updateDailyMission = std::make_shared<
            platform::reactive::ReactiveCommand<std::pair<int, Shared::DailyMissionItemData>>>();

protected:
    // As in the list view model, equality means the same shared command objects, and other must be
    // a DailyMissionsSlotViewModel.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const DailyMissionsSlotViewModel&>(other);
        return dailyMissionSelected == o.dailyMissionSelected && updateDailyMission == o.updateDailyMission;
    }
};

}  // namespace Corvel::InterfacesAdapters::Achievements

/*
 * Supplies the daily missions side of the progress-list templates, so that the behaviour stays in
 * the templates and only types, member pointers and log texts are set here. On the first Show the
 * presenter turns the result of Records into items and hands them to CreateDailyMissions. After
 * that a tapped slot changes CurrentDailyMission through DailyMissionsPresenter, and the
 * controller answers that change by replacing the reward boxes.
 */
#pragma once

// The daily missions list window's classes (see ProgressListPresenter): the presenter shows "Showing Daily
// Missions" and logs nothing when it clears the slots.

#include <vector>

#include "Domain/UseCases/DailyMissions/IDailyMissionsRewardsUseCase.h"
#include "Domain/UseCases/DailyMissions/IDailyMissionsUseCase.h"
#include "InterfacesAdapters/Achievements/DailyMissionsViewModel.h"
#include "InterfacesAdapters/Achievements/ProgressListPresenter.h"

namespace Corvel::InterfacesAdapters::Achievements {

// The daily missions list as its window classes see it.
struct DailyMissionsList {
    DailyMissionsList() = delete;

    using ViewModel = DailyMissionsViewModel;
    using SlotViewModel = DailyMissionsSlotViewModel;
    using ReadPort = Domain::UseCases::DailyMissions::IDailyMissionsUseCase;
    using RewardsPort = Domain::UseCases::DailyMissions::IDailyMissionsRewardsUseCase;
    using Item = Shared::DailyMissionItemData;
    static constexpr const char* ShowingLog = "Showing Daily Missions";
    // Show tests this pointer before logging, so null suppresses the line; an empty text would
    // still be passed to Log.
    static constexpr const char* ClearingLog = nullptr;
    static constexpr auto Clear = &DailyMissionsViewModel::ClearDailyMissions;
    static constexpr auto Create = &DailyMissionsViewModel::CreateDailyMissions;
    static constexpr auto Current = &DailyMissionsViewModel::CurrentDailyMission;
    static constexpr auto Selected = &DailyMissionsSlotViewModel::dailyMissionSelected;

    // The auto return type drops a reference, so the loop in Show runs over a container of its
    // own. Its elements must be non-null pointers, as Show reads the record fields through them.
    static auto Records(ReadPort& useCase) { return useCase.getDailyMissions(); }
};

class DailyMissionsPresenter final : public ProgressListPresenter<DailyMissionsPresenter, DailyMissionsList> {
public:
    using ProgressListPresenter::ProgressListPresenter;
};

class DailyMissionsController final : public ProgressListController<DailyMissionsList> {
public:
    using ProgressListController::ProgressListController;
    // Public entry to the protected OnSelectionChange: it refreshes the boxes for id without
    // touching CurrentDailyMission, so the stored selection can differ from the id passed.
    void OnDailyMissionChange(int id) { OnSelectionChange(id); }
};

class DailyMissionsSlotController final
    : public ProgressSlotController<DailyMissionsList, DailyMissionsPresenter> {
public:
    using ProgressSlotController::ProgressSlotController;
    // Takes the same path as a tap and does nothing when id is already the selected entry.
    void selectedDailyMission(int id) { Select(id); }
};

// Is given the view model of the list, not of the slot, as the InjectArgs of its base show.
class DailyMissionsSlotPresenter final
    : public ProgressSlotPresenter<DailyMissionsSlotPresenter, DailyMissionsList> {
public:
    using ProgressSlotPresenter::ProgressSlotPresenter;
};

}  // namespace Corvel::InterfacesAdapters::Achievements

// InjectArgs must keep the order of the constructor parameters, and this specialisation must be
// declared before Inject is first instantiated for the type.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsPresenter> {
    using Args = Corvel::InterfacesAdapters::Achievements::DailyMissionsPresenter::InjectArgs;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsController> {
    using Args = Corvel::InterfacesAdapters::Achievements::DailyMissionsController::InjectArgs;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotController> {
    using Args = Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotController::InjectArgs;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotPresenter> {
    using Args = Corvel::InterfacesAdapters::Achievements::DailyMissionsSlotPresenter::InjectArgs;
};

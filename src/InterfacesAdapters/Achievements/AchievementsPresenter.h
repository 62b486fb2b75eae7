/*
 * Binds the shared progress-list templates to achievements: AchievementsList supplies the types
 * and view-model members, and the final classes give each role its own type. A slot tap goes from
 * achievementSelected through AchievementSlotController to AchievementsPresenter::changeRewards,
 * which sets CurrentAchievement. AchievementsController subscribes to that property, clears the
 * reward boxes and starts the reward use case for the new id.
 */
#pragma once

// The achievements list window's classes (see ProgressListPresenter): the presenter shows "Showing
// achievements" and logs "Clearing achievements" after clearing the slots.

#include <vector>

#include "Domain/UseCases/Achievements/IAchievementsRewardsUseCase.h"
#include "Domain/UseCases/Achievements/IAchievementsUseCase.h"
#include "InterfacesAdapters/Achievements/AchievementsViewModel.h"
#include "InterfacesAdapters/Achievements/ProgressListPresenter.h"

namespace Corvel::InterfacesAdapters::Achievements {

// The achievements list as its window classes see it.
struct AchievementsList {
    AchievementsList() = delete;

    using ViewModel = AchievementsViewModel;
    using SlotViewModel = AchievementSlotViewModel;
    using ReadPort = Domain::UseCases::Achievements::IAchievementsUseCase;
    using RewardsPort = Domain::UseCases::Achievements::IAchievementsRewardsUseCase;
    using Item = Shared::AchievementItemData;
    static constexpr const char* ShowingLog = "Showing achievements";
    static constexpr const char* ClearingLog = "Clearing achievements";
    // These are pointers to members, which the templates apply to the injected view model, as in
    // (_viewModel.*List::Clear)->Execute(); a renamed view-model member has to be renamed here
    // too.
    static constexpr auto Clear = &AchievementsViewModel::ClearAchievements;
    static constexpr auto Create = &AchievementsViewModel::CreateAchievements;
    static constexpr auto Current = &AchievementsViewModel::CurrentAchievement;
    static constexpr auto Selected = &AchievementSlotViewModel::achievementSelected;

    static auto Records(ReadPort& useCase) { return useCase.getAchievements(); }
};

// Passing itself as Self makes typeid(AchievementsPresenter) the window key, the type
// MissionAchievementsController passes to ShowWindow.
class AchievementsPresenter final : public ProgressListPresenter<AchievementsPresenter, AchievementsList> {
public:
    using ProgressListPresenter::ProgressListPresenter;
};

class AchievementsController final : public ProgressListController<AchievementsList> {
public:
    using ProgressListController::ProgressListController;
    // Skips the equality test in changeRewards: with entry 3 already selected, this call with 3
    // clears the boxes and requests them again, while selectedAchievement(3) changes nothing.
    // CurrentAchievement itself is not updated here.
    void OnAchievementChange(int id) { OnSelectionChange(id); }
};

class AchievementSlotController final
    : public ProgressSlotController<AchievementsList, AchievementsPresenter> {
public:
    using ProgressSlotController::ProgressSlotController;
    void selectedAchievement(int id) { Select(id); }
};

class AchievementSlotPresenter final
    : public ProgressSlotPresenter<AchievementSlotPresenter, AchievementsList> {
public:
    using ProgressSlotPresenter::ProgressSlotPresenter;
};

}  // namespace Corvel::InterfacesAdapters::Achievements

// A specialisation matches the exact type only, so the InjectArgs inherited from the base template
// must be forwarded for each derived class.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementsPresenter> {
    using Args = Corvel::InterfacesAdapters::Achievements::AchievementsPresenter::InjectArgs;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementsController> {
    using Args = Corvel::InterfacesAdapters::Achievements::AchievementsController::InjectArgs;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementSlotController> {
    using Args = Corvel::InterfacesAdapters::Achievements::AchievementSlotController::InjectArgs;
};

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Achievements::AchievementSlotPresenter> {
    using Args = Corvel::InterfacesAdapters::Achievements::AchievementSlotPresenter::InjectArgs;
};

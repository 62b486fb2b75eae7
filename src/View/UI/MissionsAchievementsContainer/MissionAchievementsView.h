/*
 * Ties a window object to its view model in both directions. Values of Visible flow in and switch
 * the whole object on or off, while button clicks flow out as commands executed on the view model.
 * Configure has to run before any handler can fire, because the handlers reach the commands
 * through the pointer it stores.
 */
#pragma once

// The missions tab window: shown while its view model says so; the two tab buttons open the
// achievements and daily-missions lists.

#include "InterfacesAdapters/Achievements/MissionAchievementsPresenter.h"
#include "View/UI/ButtonClick.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"

namespace Corvel::View::UI::MissionsAchievementsContainer {

class MissionAchievementsView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Button> _achievementsButton;
    platform::engine::ObjectRef<platform::ui::Button> _dailyMissionButton;

    void Configure(InterfacesAdapters::Achievements::MissionAchievementsViewModel& viewModel) {
        // Stored before the subscriptions below, since the click handlers dereference it without a
        // null check.
        _viewModel = &viewModel;
        AddSubscription(viewModel.Visible->Subscribe([this](bool v) { SetVisible(v); }));
        AddSubscription(OnClick(_achievementsButton, [this] { OnClickAchievements(); }));
        AddSubscription(OnClick(_dailyMissionButton, [this] { OnClickDailyMissions(); }));
    }
    void SetVisible(bool isVisible) { GetGameObject().SetActive(isVisible); }
    void OnClickAchievements() { _viewModel->ShowAchievements->Execute(); }
    void OnClickDailyMissions() { _viewModel->ShowDailyMissions->Execute(); }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionAchievementsView>& f);

private:
    // Not owned: the view model has to outlive the click handlers that go through it.
    InterfacesAdapters::Achievements::MissionAchievementsViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::MissionsAchievementsContainer

template <>
struct platform::di::Inject<Corvel::View::UI::MissionsAchievementsContainer::MissionAchievementsView> {
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::Achievements::MissionAchievementsViewModel>;
};

#pragma once

// The daily-missions list window: it binds only its visibility and the clean-up of its reward
// holders; no rows are drawn (the row template and container are used by no code).

#include "InterfacesAdapters/Achievements/DailyMissionsViewModel.h"
#include "View/UI/Achivements/AchievementsView.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"

namespace Corvel::View::UI::DailyMissions {

class DailyMissionsView final : public View, public Achivements::RewardHolders {
public:
    platform::engine::ObjectTemplate _DailyMissionItem;
    platform::engine::ObjectRef<platform::engine::GameObject> _ContainerItems;

    void Configure(InterfacesAdapters::Achievements::DailyMissionsViewModel& viewModel) {
        _viewModel = &viewModel;
        AddSubscription(viewModel.Visible->Subscribe([this](bool v) { SetVisible(v); }));
        AddSubscription(viewModel.CleanRewards->Subscribe([this] { cleanReward(); }));
    }
    void SetVisible(bool isVisible) { GetGameObject().SetActive(isVisible); }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DailyMissionsView>& f);

private:
    InterfacesAdapters::Achievements::DailyMissionsViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::DailyMissions

template <>
struct platform::di::Inject<Corvel::View::UI::DailyMissions::DailyMissionsView> {
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::Achievements::DailyMissionsViewModel>;
};

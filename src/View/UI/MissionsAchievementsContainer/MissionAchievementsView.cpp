/*
 * Registers the two button references under their own field names with the component type builder;
 * the window's behaviour is inline in the class definition.
 */
#include "View/UI/MissionsAchievementsContainer/MissionAchievementsView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::MissionsAchievementsContainer {

void MissionAchievementsView::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionAchievementsView>& f) {
    f.Field("_achievementsButton", &MissionAchievementsView::_achievementsButton)
        .Field("_dailyMissionButton", &MissionAchievementsView::_dailyMissionButton);
}

}  // namespace Corvel::View::UI::MissionsAchievementsContainer

/*
 * Registers the daily-missions window's fields with the engine's type builder, each as a string
 * name paired with a member pointer.
 */
#include "View/UI/DailyMissions/DailyMissionsView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::DailyMissions {

void DailyMissionsView::DescribeFields(platform::engine::ComponentTypeBuilder<DailyMissionsView>& f) {
    // The five icon members are not declared in DailyMissionsView itself; they are inherited and
    // registered here under this type.
    f.Field("_DailyMissionItem", &DailyMissionsView::_DailyMissionItem)
        .Field("_ContainerItems", &DailyMissionsView::_ContainerItems)
        .Field("_CubesIcon", &DailyMissionsView::_CubesIcon)
        .Field("_GemsIcon", &DailyMissionsView::_GemsIcon)
        .Field("_StarsIcon", &DailyMissionsView::_StarsIcon)
        .Field("_SimIcon", &DailyMissionsView::_SimIcon)
        .Field("_AmmoIcon", &DailyMissionsView::_AmmoIcon);
}

}  // namespace Corvel::View::UI::DailyMissions

/*
 * Registers the box's two authored references, the icon image and the amount text, under their
 * member names.
 */
#include "View/UI/Achivements/RewardBoxView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::Achivements {

void RewardBoxView::DescribeFields(platform::engine::ComponentTypeBuilder<RewardBoxView>& f) {
    f.Field("_rewardIcon", &RewardBoxView::_rewardIcon).Field("_rewardAmount", &RewardBoxView::_rewardAmount);
}

}  // namespace Corvel::View::UI::Achivements

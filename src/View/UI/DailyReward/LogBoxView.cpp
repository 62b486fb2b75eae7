/*
 * Registers the day box's three object references, which SetRewardItem writes through, by name
 * with the engine's type builder.
 */
#include "View/UI/DailyReward/LogBoxView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::DailyReward {

void LogBoxView::DescribeFields(platform::engine::ComponentTypeBuilder<LogBoxView>& f) {
    f.Field("_amount", &LogBoxView::_amount)
        .Field("_rewardImage", &LogBoxView::_rewardImage)
        .Field("_day", &LogBoxView::_day);
}

}  // namespace Corvel::View::UI::DailyReward

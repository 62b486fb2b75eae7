/*
 * Registers the reward window's authored fields by name with the engine's type builder.
 */
#include "View/UI/DailyReward/LogRewardView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::DailyReward {

void LogRewardView::DescribeFields(platform::engine::ComponentTypeBuilder<LogRewardView>& f) {
    // The day list holds RewardItem records, so it relies on the FieldCodec specialisations in the
    // view's header.
    f.Field("_logBoxRewards", &LogRewardView::_logBoxRewards)
        .Field("_boxTemplate", &LogRewardView::_boxTemplate)
        .Field("_boxParent", &LogRewardView::_boxParent)
        .Field("_claimButton", &LogRewardView::_claimButton);
}

}  // namespace Corvel::View::UI::DailyReward

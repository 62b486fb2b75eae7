/*
 * Fills a day box from one RewardItemData; LogRewardView calls SetRewardItem on the box it has
 * just instantiated.
 */
#pragma once

// One day box of the daily reward strip: amount, icon and "Day {n}".

#include <string>

#include "Shared/RewardItem/RewardItem.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::DailyReward {

class LogBoxView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Text> _amount;        // authored
    platform::engine::ObjectRef<platform::ui::Image> _rewardImage;  // authored
    platform::engine::ObjectRef<platform::ui::Text> _day;           // authored

    // Each reference is tested on its own, so a box lacking one part still fills the others.
    void SetRewardItem(const Shared::RewardItemData& data) {
        if (_amount) _amount->SetText(data.price);
        // Without an icon a null sprite is passed instead of skipping the call, so an earlier icon
        // is not kept.
        if (_rewardImage)
            _rewardImage->SetOverrideSprite(
                data.icon ? std::make_shared<const platform::ui::Sprite>(data.icon->Name) : nullptr);
        // The number is printed with no offset: day 3 gives "Day 3".
        if (_day) _day->SetText("Day " + std::to_string(data.day));
    }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LogBoxView>& f);
};

}  // namespace Corvel::View::UI::DailyReward

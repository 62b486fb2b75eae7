#pragma once

#include "Shared/ProgressItemData.h"

namespace Corvel::Shared {

// One line of the achievement list (see ProgressItemData); text form "AchievementItemData { member = value,
// ... }".
class AchievementItemData : public ProgressItemData<AchievementItemData> {
public:
    using ProgressItemData::ProgressItemData;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::AchievementItemData>() {
    return Corvel::Shared::DescribeProgressItem<Corvel::Shared::AchievementItemData>("AchievementItemData");
}

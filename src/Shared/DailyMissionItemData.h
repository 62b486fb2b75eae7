#pragma once

#include "Shared/ProgressItemData.h"

namespace Corvel::Shared {

// One line of the daily-mission list (see ProgressItemData); text form "DailyMissionItemData { member =
// value, ... }".
class DailyMissionItemData : public ProgressItemData<DailyMissionItemData> {
public:
    using ProgressItemData::ProgressItemData;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::DailyMissionItemData>() {
    return Corvel::Shared::DescribeProgressItem<Corvel::Shared::DailyMissionItemData>("DailyMissionItemData");
}

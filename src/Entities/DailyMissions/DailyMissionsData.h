#pragma once

// A configured daily mission (DailyMissionsData) and the player's progress on it (DailyMissionsProgress); see
// ProgressTrackData for what they hold and do.

#include "Entities/ProgressTrack/ProgressTrackData.h"

namespace Corvel::Entities::DailyMissions {

class DailyMissionsData : public ProgressTrack::TrackData {
public:
    using TrackData::TrackData;
};

class DailyMissionsProgress : public ProgressTrack::TrackProgress {
public:
    using TrackProgress::TrackProgress;
};

}  // namespace Corvel::Entities::DailyMissions

template <>
constexpr auto platform::json::Describe<Corvel::Entities::DailyMissions::DailyMissionsData>() {
    return Corvel::Entities::ProgressTrack::DescribeTrackData<
        Corvel::Entities::DailyMissions::DailyMissionsData>("DailyMissionsData");
}

template <>
constexpr auto platform::json::Describe<Corvel::Entities::DailyMissions::DailyMissionsProgress>() {
    return Corvel::Entities::ProgressTrack::DescribeTrackProgress<
        Corvel::Entities::DailyMissions::DailyMissionsProgress>("DailyMissionsProgress");
}

#pragma once

// A configured achievement (AchievementsData) and the player's progress on it (AchievementsProgress); see
// ProgressTrackData for what they hold and do.

#include "Entities/ProgressTrack/ProgressTrackData.h"

namespace Corvel::Entities::Achievements {

class AchievementsData : public ProgressTrack::TrackData {
public:
    using TrackData::TrackData;
};

class AchievementsProgress : public ProgressTrack::TrackProgress {
public:
    using TrackProgress::TrackProgress;
};

}  // namespace Corvel::Entities::Achievements

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Achievements::AchievementsData>() {
    return Corvel::Entities::ProgressTrack::DescribeTrackData<
        Corvel::Entities::Achievements::AchievementsData>("AchievementsData");
}

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Achievements::AchievementsProgress>() {
    return Corvel::Entities::ProgressTrack::DescribeTrackProgress<
        Corvel::Entities::Achievements::AchievementsProgress>("AchievementsProgress");
}

/*
 * Gives daily missions an asset type and JSON description of their own, while the data members
 * come from ProgressTrackProperties.
 */
#pragma once

// One daily mission as authored (an editor-made data asset; see ProgressTrackProperties).

#include "App/Services/ProgressTrack/ProgressTrackProperties.h"

namespace Corvel::App::Services::DailyMissions {

class DailyMissionsProperties : public ProgressTrack::ProgressTrackProperties {
public:
    static constexpr const char* CorvelGameMenu = "Brellin/Game/DailyMissions";
    static constexpr const char* FileName = "DailyMissionsConfig";
};

}  // namespace Corvel::App::Services::DailyMissions

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::DailyMissions::DailyMissionsProperties>() {
    // The template argument is the derived type, so the description belongs to the same type that
    // the mission catalogue reads.
    return Corvel::App::Services::ProgressTrack::DescribeProgressTrackProperties<
        Corvel::App::Services::DailyMissions::DailyMissionsProperties>("DailyMissionsProperties");
}

/*
 * Gives achievements their own asset type on top of the shared progress-track properties, adding
 * only a menu path and a file name as constants.
 */
#pragma once

// One achievement as authored (an editor-made data asset; see ProgressTrackProperties).

#include "App/Services/ProgressTrack/ProgressTrackProperties.h"

namespace Corvel::App::Services::Achievements {

class AchievementsProperties : public ProgressTrack::ProgressTrackProperties {
public:
    static constexpr const char* CorvelGameMenu = "Brellin/Game/Achievements";
    static constexpr const char* FileName = "AchievementConfig";
};

}  // namespace Corvel::App::Services::Achievements

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Achievements::AchievementsProperties>() {
    // The type adds no instance fields, so the base's description covers it; only the record name
    // differs.
    return Corvel::App::Services::ProgressTrack::DescribeProgressTrackProperties<
        Corvel::App::Services::Achievements::AchievementsProperties>("AchievementsProperties");
}

#pragma once

// One entry of a progress list as authored (an editor-made data asset): id, icon, title,
// description, the repetition limit, the target count of one repetition, and the reward entries.
// The title is not carried into the mission record. Each family names its own asset type on top
// of this one (AchievementsProperties, DailyMissionsProperties), with its own editor menu entry and
// file name, and describes it under that name with DescribeProgressTrackProperties.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/AmmoType.h"
#include "Shared/CurrencyName.h"
#include "Shared/IconImage.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::ProgressTrack {

class ProgressTrackProperties {
public:
    enum class rewardType : int { Currency = 0, Ammo = 1, Other = 2 };

    struct rewardDta {
        rewardType type{};
        Shared::CurrencyName currency{};
        Shared::AmmoType ammo{};
        int id = 0;
        int amount = 0;
        bool OnlyFirstTime = false;
    };

    int _id = 0;
    std::shared_ptr<const Shared::IconImage> _icon;
    std::string _title;
    std::string _description;
    int _repetitionsLimit = 0;
    int _completedLimit = 0;
    std::vector<rewardDta> rewards;
};

// The record description of a family's asset type, under its own type name.
template <class Properties>
constexpr auto DescribeProgressTrackProperties(std::string_view name) {
    using P = ProgressTrackProperties;
    return platform::json::Record<Properties>(
        name, platform::json::Field("_id", &P::_id), platform::json::Field("_icon", &P::_icon),
        platform::json::Field("_title", &P::_title), platform::json::Field("_description", &P::_description),
        platform::json::Field("_repetitionsLimit", &P::_repetitionsLimit),
        platform::json::Field("_completedLimit", &P::_completedLimit),
        platform::json::Field("rewards", &P::rewards));
}

}  // namespace Corvel::App::Services::ProgressTrack

template <>
constexpr auto
platform::json::DescribeEnum<Corvel::App::Services::ProgressTrack::ProgressTrackProperties::rewardType>() {
    return platform::json::Enumeration<
        Corvel::App::Services::ProgressTrack::ProgressTrackProperties::rewardType>("Currency", "Ammo",
                                                                                   "Other");
}

template <>
constexpr auto
platform::json::Describe<Corvel::App::Services::ProgressTrack::ProgressTrackProperties::rewardDta>() {
    using R = Corvel::App::Services::ProgressTrack::ProgressTrackProperties::rewardDta;
    return platform::json::Record(
        "rewardDta", platform::json::Field("type", &R::type), platform::json::Field("currency", &R::currency),
        platform::json::Field("ammo", &R::ammo), platform::json::Field("id", &R::id),
        platform::json::Field("amount", &R::amount),
        platform::json::Field("OnlyFirstTime", &R::OnlyFirstTime));
}

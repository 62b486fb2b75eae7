#pragma once

// What an achievement and a daily mission have in common: the configured goal (TrackData) and the
// player's progress on it (TrackProgress).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Entities/LevelSelector/RewardData.h"
#include "Shared/IconImage.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities::ProgressTrack {

// Each family names its own types on top of these (see AchievementsData and DailyMissionsData) and
// describes them under those names with DescribeTrackData and DescribeTrackProgress. The definition
// mappers fill it from the editor-made assets, the family's use case counts its progress. Created
// with an empty reward list.
class TrackData {
public:
    int _id = 0;
    std::shared_ptr<const Shared::IconImage> _icon;
    std::string _description;
    bool _status = false;
    int _repetitions = 0;         // how many times the task can be completed
    int _currentRepetitions = 0;  // completed repetitions
    int _completed = 0;           // the progress one repetition needs
    int _currentCompleted = 0;    // the progress within the current repetition
    std::vector<RewardData> _rewards;

    TrackData() = default;
    explicit TrackData(int id) : _id(id) {}

    // Appends RewardData(id, type, subType, amount, false).
    void setReward(std::string id, std::string type, std::string subType, int amount) {
        _rewards.emplace_back(std::move(id), std::move(type), std::move(subType), amount, false);
    }
};

class TrackProgress {
public:
    int _id = 0;
    int _currentRepetitions = 0;
    int _currentCompleted = 0;
    bool _isCompleted = false;

    TrackProgress() = default;
    TrackProgress(int id, int currentRepetitions, int currentCompleted, bool isCompleted)
        : _id(id),
          _currentRepetitions(currentRepetitions),
          _currentCompleted(currentCompleted),
          _isCompleted(isCompleted) {}

    // Overwrites the three counters; the id stays.
    void updateValues(int currentRepetitions, int currentCompleted, bool isCompleted) {
        _currentRepetitions = currentRepetitions;
        _currentCompleted = currentCompleted;
        _isCompleted = isCompleted;
    }
};

// The record description of a family's goal type, under its own type name.
template <class Data>
constexpr auto DescribeTrackData(std::string_view name) {
    return platform::json::Record<Data>(
               name, platform::json::Field("_id", &TrackData::_id),
               platform::json::Property("_description", &TrackData::_description),
               platform::json::Property("_status", &TrackData::_status),
               platform::json::Property("_repetitions", &TrackData::_repetitions),
               platform::json::Property("_currentRepetitions", &TrackData::_currentRepetitions),
               platform::json::Property("_completed", &TrackData::_completed),
               platform::json::Property("_currentCompleted", &TrackData::_currentCompleted),
               platform::json::Property("_rewards", &TrackData::_rewards))
        .BuiltByConstructor();
}

// The record description of a family's progress type, under its own type name.
template <class Progress>
constexpr auto DescribeTrackProgress(std::string_view name) {
    return platform::json::Record<Progress>(
               name, platform::json::Property("_id", &TrackProgress::_id),
               platform::json::Property("_currentRepetitions", &TrackProgress::_currentRepetitions),
               platform::json::Property("_currentCompleted", &TrackProgress::_currentCompleted),
               platform::json::Property("_isCompleted", &TrackProgress::_isCompleted))
        .BuiltByConstructor();
}

}  // namespace Corvel::Entities::ProgressTrack

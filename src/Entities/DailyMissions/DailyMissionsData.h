#pragma once

// A configured daily mission: the definition mappers fill it from the editor-made mission assets,
// the daily-mission use case counts its progress. Created with an empty reward list; setReward
// appends RewardData(id, type, subType, amount, false).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Entities/LevelSelector/RewardData.h"
#include "Shared/IconImage.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities::DailyMissions {

class DailyMissionsData {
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

    DailyMissionsData() = default;
    explicit DailyMissionsData(int id) : _id(id) {}

    void setReward(std::string id, std::string type, std::string subType, int amount) {
        _rewards.emplace_back(std::move(id), std::move(type), std::move(subType), amount, false);
    }
};

// The progress of one daily mission; updateValues overwrites the three counters, the id stays.
class DailyMissionsProgress {
public:
    int _id = 0;
    int _currentRepetitions = 0;
    int _currentCompleted = 0;
    bool _isCompleted = false;

    DailyMissionsProgress() = default;
    DailyMissionsProgress(int id, int currentRepetitions, int currentCompleted, bool isCompleted)
        : _id(id),
          _currentRepetitions(currentRepetitions),
          _currentCompleted(currentCompleted),
          _isCompleted(isCompleted) {}

    void updateValues(int currentRepetitions, int currentCompleted, bool isCompleted) {
        _currentRepetitions = currentRepetitions;
        _currentCompleted = currentCompleted;
        _isCompleted = isCompleted;
    }
};

}  // namespace Corvel::Entities::DailyMissions

template <>
constexpr auto platform::json::Describe<Corvel::Entities::DailyMissions::DailyMissionsData>() {
    return platform::json::Record(
               "DailyMissionsData",
               platform::json::Field("_id", &Corvel::Entities::DailyMissions::DailyMissionsData::_id),
               platform::json::Property("_description",
                                        &Corvel::Entities::DailyMissions::DailyMissionsData::_description),
               platform::json::Property("_status",
                                        &Corvel::Entities::DailyMissions::DailyMissionsData::_status),
               platform::json::Property("_repetitions",
                                        &Corvel::Entities::DailyMissions::DailyMissionsData::_repetitions),
               platform::json::Property(
                   "_currentRepetitions",
                   &Corvel::Entities::DailyMissions::DailyMissionsData::_currentRepetitions),
               platform::json::Property("_completed",
                                        &Corvel::Entities::DailyMissions::DailyMissionsData::_completed),
               platform::json::Property(
                   "_currentCompleted",
                   &Corvel::Entities::DailyMissions::DailyMissionsData::_currentCompleted),
               platform::json::Property("_rewards",
                                        &Corvel::Entities::DailyMissions::DailyMissionsData::_rewards))
        .BuiltByConstructor();
}

template <>
constexpr auto platform::json::Describe<Corvel::Entities::DailyMissions::DailyMissionsProgress>() {
    return platform::json::Record(
               "DailyMissionsProgress",
               platform::json::Property("_id", &Corvel::Entities::DailyMissions::DailyMissionsProgress::_id),
               platform::json::Property(
                   "_currentRepetitions",
                   &Corvel::Entities::DailyMissions::DailyMissionsProgress::_currentRepetitions),
               platform::json::Property(
                   "_currentCompleted",
                   &Corvel::Entities::DailyMissions::DailyMissionsProgress::_currentCompleted),
               platform::json::Property(
                   "_isCompleted", &Corvel::Entities::DailyMissions::DailyMissionsProgress::_isCompleted))
        .BuiltByConstructor();
}

#pragma once

// A configured achievement: the definition mappers fill it from the editor-made achievement assets,
// the achievement use case counts its progress. Created with an empty reward list; setReward
// appends RewardData(id, type, subType, amount, false).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Entities/LevelSelector/RewardData.h"
#include "Shared/IconImage.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities::Achievements {

class AchievementsData {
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

    AchievementsData() = default;
    explicit AchievementsData(int id) : _id(id) {}

    void setReward(std::string id, std::string type, std::string subType, int amount) {
        _rewards.emplace_back(std::move(id), std::move(type), std::move(subType), amount, false);
    }
};

// The progress of one achievement; updateValues overwrites the three counters, the id stays.
class AchievementsProgress {
public:
    int _id = 0;
    int _currentRepetitions = 0;
    int _currentCompleted = 0;
    bool _isCompleted = false;

    AchievementsProgress() = default;
    AchievementsProgress(int id, int currentRepetitions, int currentCompleted, bool isCompleted)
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

}  // namespace Corvel::Entities::Achievements

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Achievements::AchievementsData>() {
    return platform::json::Record(
               "AchievementsData",
               platform::json::Field("_id", &Corvel::Entities::Achievements::AchievementsData::_id),
               platform::json::Property("_description",
                                        &Corvel::Entities::Achievements::AchievementsData::_description),
               platform::json::Property("_status",
                                        &Corvel::Entities::Achievements::AchievementsData::_status),
               platform::json::Property("_repetitions",
                                        &Corvel::Entities::Achievements::AchievementsData::_repetitions),
               platform::json::Property(
                   "_currentRepetitions",
                   &Corvel::Entities::Achievements::AchievementsData::_currentRepetitions),
               platform::json::Property("_completed",
                                        &Corvel::Entities::Achievements::AchievementsData::_completed),
               platform::json::Property("_currentCompleted",
                                        &Corvel::Entities::Achievements::AchievementsData::_currentCompleted),
               platform::json::Property("_rewards",
                                        &Corvel::Entities::Achievements::AchievementsData::_rewards))
        .BuiltByConstructor();
}

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Achievements::AchievementsProgress>() {
    return platform::json::Record(
               "AchievementsProgress",
               platform::json::Property("_id", &Corvel::Entities::Achievements::AchievementsProgress::_id),
               platform::json::Property(
                   "_currentRepetitions",
                   &Corvel::Entities::Achievements::AchievementsProgress::_currentRepetitions),
               platform::json::Property(
                   "_currentCompleted",
                   &Corvel::Entities::Achievements::AchievementsProgress::_currentCompleted),
               platform::json::Property("_isCompleted",
                                        &Corvel::Entities::Achievements::AchievementsProgress::_isCompleted))
        .BuiltByConstructor();
}

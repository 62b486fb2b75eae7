#pragma once

// The stored progress of one achievement: its id, the repetitions done, the progress within the current
// repetition and whether it is completed. Built whole by its constructor; written as
// {"AchievementID":12,"CurrentRepetitions":0,"CurrentCompleted":0,"IsCompleted":false}.

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class AchievementProgressData {
public:
    int AchievementID = 0;
    int CurrentRepetitions = 0;
    int CurrentCompleted = 0;
    bool IsCompleted = false;

    AchievementProgressData() = default;
    AchievementProgressData(int id, int currentRepetitions, int currentCompleted, bool isCompleted)
        : AchievementID(id),
          CurrentRepetitions(currentRepetitions),
          CurrentCompleted(currentCompleted),
          IsCompleted(isCompleted) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::AchievementProgressData>() {
    using R = Corvel::App::Services::Server::Gateway::AchievementProgressData;
    return platform::json::Record(
               "AchievementProgressData",
               platform::json::ReadOnlyProperty("AchievementID", &R::AchievementID),
               platform::json::ReadOnlyProperty("CurrentRepetitions", &R::CurrentRepetitions),
               platform::json::ReadOnlyProperty("CurrentCompleted", &R::CurrentCompleted),
               platform::json::ReadOnlyProperty("IsCompleted", &R::IsCompleted))
        .BuiltByConstructor();
}

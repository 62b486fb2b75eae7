#pragma once

// The stored progress of one daily-mission: its id, the repetitions done, the progress within the current
// repetition and whether it is completed. Built whole by its constructor; written as
// {"DailyMissionID":12,"CurrentRepetitions":0,"CurrentCompleted":0,"IsCompleted":false}.

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class DailyMissionProgressData {
public:
    int DailyMissionID = 0;
    int CurrentRepetitions = 0;
    int CurrentCompleted = 0;
    bool IsCompleted = false;

    DailyMissionProgressData() = default;
    DailyMissionProgressData(int id, int currentRepetitions, int currentCompleted, bool isCompleted)
        : DailyMissionID(id),
          CurrentRepetitions(currentRepetitions),
          CurrentCompleted(currentCompleted),
          IsCompleted(isCompleted) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::DailyMissionProgressData>() {
    using R = Corvel::App::Services::Server::Gateway::DailyMissionProgressData;
    return platform::json::Record(
               "DailyMissionProgressData",
               platform::json::ReadOnlyProperty("DailyMissionID", &R::DailyMissionID),
               platform::json::ReadOnlyProperty("CurrentRepetitions", &R::CurrentRepetitions),
               platform::json::ReadOnlyProperty("CurrentCompleted", &R::CurrentCompleted),
               platform::json::ReadOnlyProperty("IsCompleted", &R::IsCompleted))
        .BuiltByConstructor();
}

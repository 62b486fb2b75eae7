#pragma once

// One daily-reward track of the preference record LogRewards: `ID` the track ("DailyReward") and
// `Day` the next day index to claim. Built empty and filled member by member; written as
// {"ID":"DailyReward","Day":0}.

#include <string>

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class LogRewardStatus {
public:
    std::string ID;
    int Day = 0;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::LogRewardStatus>() {
    using R = Corvel::App::Services::Server::Gateway::LogRewardStatus;
    return platform::json::Record("LogRewardStatus", platform::json::Property("ID", &R::ID),
                                  platform::json::Property("Day", &R::Day));
}

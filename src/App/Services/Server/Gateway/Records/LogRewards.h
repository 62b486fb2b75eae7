#pragma once

// A preference record (LocalConfigurationGateway, key "LogRewards"): the daily-reward tracks, e.g.
// {"LogRewardStatus":[{"ID":"DailyReward","Day":0}]}. The list may be absent (null). Built whole by
// its constructor; the member is read-only.

#include <optional>
#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "App/Services/Server/Gateway/Records/LogRewardStatus.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class LogRewards final : public IDataTransferObject {
public:
    using StatusList = std::vector<Gateway::LogRewardStatus>;

    std::optional<StatusList> LogRewardStatus;

    LogRewards() = default;
    explicit LogRewards(std::optional<StatusList> logRewardStatus)
        : LogRewardStatus(std::move(logRewardStatus)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::LogRewards>() {
    using R = Corvel::App::Services::Server::Gateway::LogRewards;
    return platform::json::Record("LogRewards",
                                  platform::json::ReadOnlyProperty("LogRewardStatus", &R::LogRewardStatus))
        .BuiltByConstructor();
}

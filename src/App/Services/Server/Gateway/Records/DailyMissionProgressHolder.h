#pragma once

// A per-player record (UserGateway, key "DailyMissionProgressHolder"): the daily-mission progress of the
// player,
// {"DailyMissionProgressData":[{...},...]}. Built whole by its constructor; the member is read-only.

#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "App/Services/Server/Gateway/Records/DailyMissionProgressData.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class DailyMissionProgressHolder final : public IDataTransferObject {
public:
    using DataList = std::vector<Gateway::DailyMissionProgressData>;

    DataList DailyMissionProgressData;

    DailyMissionProgressHolder() = default;
    explicit DailyMissionProgressHolder(DataList data) : DailyMissionProgressData(std::move(data)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto
platform::json::Describe<Corvel::App::Services::Server::Gateway::DailyMissionProgressHolder>() {
    using R = Corvel::App::Services::Server::Gateway::DailyMissionProgressHolder;
    return platform::json::Record(
               "DailyMissionProgressHolder",
               platform::json::ReadOnlyProperty("DailyMissionProgressData", &R::DailyMissionProgressData))
        .BuiltByConstructor();
}

#pragma once

// A per-player record (UserGateway, key "AchievementProgressHolder"): the achievement progress of the player,
// {"AchievementProgressData":[{...},...]}. Built whole by its constructor; the member is read-only.

#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "App/Services/Server/Gateway/Records/AchievementProgressData.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class AchievementProgressHolder final : public IDataTransferObject {
public:
    using DataList = std::vector<Gateway::AchievementProgressData>;

    DataList AchievementProgressData;

    AchievementProgressHolder() = default;
    explicit AchievementProgressHolder(DataList data) : AchievementProgressData(std::move(data)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::AchievementProgressHolder>() {
    using R = Corvel::App::Services::Server::Gateway::AchievementProgressHolder;
    return platform::json::Record(
               "AchievementProgressHolder",
               platform::json::ReadOnlyProperty("AchievementProgressData", &R::AchievementProgressData))
        .BuiltByConstructor();
}

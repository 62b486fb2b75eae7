#pragma once

// A per-player record (UserGateway, key "LevelProgressHolder"): one progress record per reached
// level, {"LevelProgressDatas":[{...},...]}. Built whole by its constructor; the member is read-only.

#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "App/Services/Server/Gateway/Records/LevelProgressData.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class LevelProgressHolder final : public IDataTransferObject {
public:
    std::vector<LevelProgressData> LevelProgressDatas;

    LevelProgressHolder() = default;
    explicit LevelProgressHolder(std::vector<LevelProgressData> levelProgressDatas)
        : LevelProgressDatas(std::move(levelProgressDatas)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::LevelProgressHolder>() {
    using R = Corvel::App::Services::Server::Gateway::LevelProgressHolder;
    return platform::json::Record("LevelProgressHolder", platform::json::ReadOnlyProperty(
                                                             "LevelProgressDatas", &R::LevelProgressDatas))
        .BuiltByConstructor();
}

#pragma once

// A per-player record (UserGateway, key "QuestListStatus"): the mission save list, one entry per
// quest line, {"MissionSave":[{...},...]}. Built whole by its constructor; the member is read-only
// (its entries are changed through the list).

#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "App/Services/Server/Gateway/Records/MissionSaveData.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class QuestListStatus final : public IDataTransferObject {
public:
    std::vector<MissionSaveData> MissionSave;

    QuestListStatus() = default;
    explicit QuestListStatus(std::vector<MissionSaveData> missionSave)
        : MissionSave(std::move(missionSave)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::QuestListStatus>() {
    using R = Corvel::App::Services::Server::Gateway::QuestListStatus;
    return platform::json::Record("QuestListStatus",
                                  platform::json::ReadOnlyProperty("MissionSave", &R::MissionSave))
        .BuiltByConstructor();
}

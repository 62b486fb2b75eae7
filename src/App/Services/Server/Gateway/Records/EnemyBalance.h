#pragma once

// A title-data record (TitleDataGateway, key "EnemyBalance"), read strictly with the runtime JSON reader:
// names matched exactly, numbers unquoted. Built empty and filled member by member; a member the
// text lacks keeps 0 or stays absent.
// enemies: each enemy kind's id, health and damage.

#include <optional>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "Shared/EnemyConfig.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class EnemyBalance final : public IDataTransferObject {
public:
    std::optional<std::vector<Shared::EnemyConfig>> enemies;

    EnemyBalance() = default;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::EnemyBalance>() {
    using R = Corvel::App::Services::Server::Gateway::EnemyBalance;
    return platform::json::Record("EnemyBalance", platform::json::Property("enemies", &R::enemies));
}

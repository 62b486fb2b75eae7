#pragma once

// A title-data record (TitleDataGateway, key "LevelOrder"), read strictly with the runtime JSON reader:
// names matched exactly, numbers unquoted. Built empty and filled member by member; a member the
// text lacks keeps 0 or stays absent.
// levels: the level scene names by level number.

#include <optional>
#include <string>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class LevelOrder final : public IDataTransferObject {
public:
    std::optional<std::vector<std::string>> levels;

    LevelOrder() = default;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::LevelOrder>() {
    using R = Corvel::App::Services::Server::Gateway::LevelOrder;
    return platform::json::Record("LevelOrder", platform::json::Property("levels", &R::levels));
}

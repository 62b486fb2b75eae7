#pragma once

// One catalogue item as the catalogue gateway keeps it: item id, display name and the custom data
// parsed into the type the catalogue was preloaded with (see AnyCustomData).

#include <any>
#include <string>
#include <utility>

#include "App/Services/Server/Gateway/AnyCustomData.h"

namespace Corvel::App::Services::Server::Gateway {

class CatalogItemData : public AnyCustomData {
public:
    std::string ID;
    std::string DisplayName;

    CatalogItemData(std::string id, std::string displayName, std::any customData)
        : AnyCustomData(std::move(customData)), ID(std::move(id)), DisplayName(std::move(displayName)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

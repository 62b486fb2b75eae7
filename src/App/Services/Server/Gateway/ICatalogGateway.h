#pragma once

// The catalogues preloaded at start-up, by catalogue id. GetItems answers the kept list (the same
// list object every time), in the backend's item order; a catalogue that was never preloaded raises
// KeyNotFoundException. Main thread only.

#include <string_view>
#include <vector>

#include "App/Services/Server/Gateway/CatalogItemData.h"

namespace Corvel::App::Services::Server::Gateway {

class ICatalogGateway {
public:
    virtual ~ICatalogGateway() = default;

    virtual const std::vector<CatalogItemData>& GetItems(std::string_view cid) const = 0;
};

}  // namespace Corvel::App::Services::Server::Gateway

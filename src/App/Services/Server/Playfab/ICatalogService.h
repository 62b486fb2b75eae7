#pragma once

// Reads a backend item catalogue by name ("GUNS"): its items in the catalogue's order (item id,
// display name, custom-data text), or an empty Optional when the read failed (logged). Main thread only.

#include <string>
#include <vector>

#include "SystemUtilities/Optional.h"
#include "platform/async/Task.h"
#include "platform/backend/Results.h"

namespace Corvel::App::Services::Server::Playfab {

class ICatalogService {
public:
    virtual ~ICatalogService() = default;

    virtual platform::async::Task<SystemUtilities::Optional<std::vector<platform::backend::CatalogItem>>>
    GetItems(std::string id) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

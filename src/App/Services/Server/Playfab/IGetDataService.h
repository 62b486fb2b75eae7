#pragma once

// Reads one of the backend's key/value stores (title data or the logged-in player's data). An empty
// key list means every key. Completes with the key -> JSON text map, or with an empty Optional when
// the read failed (logged); never leaves the task pending. Main thread only.

#include <string>
#include <vector>

#include "App/Services/Server/Playfab/DataResult.h"
#include "SystemUtilities/Optional.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class IGetDataService {
public:
    virtual ~IGetDataService() = default;

    virtual platform::async::Task<SystemUtilities::Optional<DataResult>> Get(
        std::vector<std::string> keys) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

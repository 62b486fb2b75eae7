#pragma once

// Writes entries (key -> JSON text) of the logged-in player's data in one request. The entries are
// taken when Set is called, so the caller may change or empty its map at once. The task completes
// with true when the write succeeded and is cancelled (OperationCanceledException) when it failed;
// the entries are not queued again. Main thread only.

#include <map>
#include <string>

#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class ISetDataService {
public:
    virtual ~ISetDataService() = default;

    virtual platform::async::Task<bool> Set(std::map<std::string, std::string> data) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

#pragma once

// Grants catalogue items to the player through the backend's trusted side (a server-side
// operation: the client holds no secret). Each grant names the player id, the item id, the grant
// note and the new instance's custom data. Completes with the per-item grant results in the
// request's order; a refusal faults the task with the backend's error report, no answer with
// BackendNoAnswer. A request id, when given, has the backend grant at most once. Main thread only.

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/Requests.h"
#include "platform/backend/Results.h"

namespace Corvel::App::Services::Server::Playfab {

class IGrantItemService {
public:
    virtual ~IGrantItemService() = default;

    virtual platform::async::Task<std::vector<platform::backend::GrantedItem>> GrantItemsToUsers(
        std::string catalogId, std::vector<platform::backend::ItemGrant> itemGrant,
        std::string requestId = {}) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

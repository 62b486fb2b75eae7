#pragma once

// Rewrites one inventory item's custom data through the backend's trusted side: the item's instance
// id and its custom data as a key -> text map, taken when the call is made. True when the backend
// stored it; a refusal (an unknown instance) is logged and answers false; no answer faults the task
// with BackendNoAnswer. A request id, when given, has the backend apply it at most once. Main
// thread only.

#include <string>

#include "Entities/IInventoryItem.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class IUpdateItemService {
public:
    virtual ~IUpdateItemService() = default;

    virtual platform::async::Task<bool> UpdateItemToUser(std::string userId,
                                                         const Entities::IInventoryItem& itemToUpdate,
                                                         std::string requestId = {}) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

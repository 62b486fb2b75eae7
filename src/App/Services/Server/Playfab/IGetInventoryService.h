#pragma once

// Reads the player's inventory through the backend's trusted side: every item instance, in grant
// order. A failure faults the task with the backend's error report. Main thread only.

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/Results.h"

namespace Corvel::App::Services::Server::Playfab {

class IGetInventoryService {
public:
    virtual ~IGetInventoryService() = default;

    virtual platform::async::Task<std::vector<platform::backend::ItemInstance>> GetUserInventory(
        std::string userId) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

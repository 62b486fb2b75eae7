#pragma once

// Revokes inventory items (player id and item instance id each) through the backend's trusted
// side. True on success; a refusal is logged and answers false. Main thread only.

#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/Requests.h"

namespace Corvel::App::Services::Server::Playfab {

class IRemoveItemService {
public:
    virtual ~IRemoveItemService() = default;

    virtual platform::async::Task<bool> RevokeItemsToUsers(
        std::vector<platform::backend::RevokeItem> itemsToRevoke) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

#pragma once

// The player's weapon inventory on the backend (server-side operations through the trusted side):
// grant from a catalogue, read, revoke, and rewrite one item's custom data. Items come back mapped
// (custom data parsed as WeaponState), in the backend's order. A failed grant or read faults the
// task with the backend's error; a revoke completes whatever the backend answered. Main thread only.

#include <string>
#include <vector>

#include "App/Services/Server/Gateway/InventoryItem.h"
#include "Entities/IInventoryItem.h"
#include "platform/async/Task.h"
#include "platform/backend/Requests.h"

namespace Corvel::App::Services::Server::Gateway {

class IInventoryGateway {
public:
    virtual ~IInventoryGateway() = default;

    virtual platform::async::Task<std::vector<InventoryItem>> GrantWeaponsToUser(
        std::string catalogId, std::vector<platform::backend::ItemGrant> grants,
        std::string requestId = {}) = 0;
    virtual platform::async::Task<std::vector<InventoryItem>> GetUserInventory(std::string userId) = 0;
    virtual platform::async::Task<> RevokeUserItem(
        std::vector<platform::backend::RevokeItem> itemsToRevoke) = 0;
    // True when the backend stored the item's new custom data. With a request id the backend applies
    // a grant or an update at most once; no answer faults either with BackendNoAnswer.
    virtual platform::async::Task<bool> UpdateItem(std::string userId, const Entities::IInventoryItem& item,
                                                   std::string requestId = {}) = 0;
};

}  // namespace Corvel::App::Services::Server::Gateway

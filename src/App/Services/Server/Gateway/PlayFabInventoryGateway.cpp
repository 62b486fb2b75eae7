/*
 * Each call goes to one item service, and the backend items that come back are turned into
 * InventoryItem values by ItemMapper with WeaponState as its type argument. Granting and reading
 * share that await-then-map path, while revoking and updating return no items. Nothing is cached
 * between calls, so a caller that wants the inventory again must read it again.
 */
#include "App/Services/Server/Gateway/PlayFabInventoryGateway.h"

#include <utility>

#include "App/Services/Server/Gateway/ItemMapper.h"
#include "Entities/WeaponState.h"

namespace Corvel::App::Services::Server::Gateway {

namespace be = platform::backend;
using platform::async::Task;

Task<std::vector<InventoryItem>> PlayFabInventoryGateway::GrantWeaponsToUser(
    std::string catalogId, std::vector<be::ItemGrant> grants, std::string requestId) {
    Task<std::vector<be::GrantedItem>> grant =
        _grantItemsService.GrantItemsToUsers(std::move(catalogId), std::move(grants), std::move(requestId));
    const std::vector<be::GrantedItem> granted = co_await std::move(grant);
    // One item out per item in, in the same order: three granted items give three, none gives an
    // empty list.
    std::vector<InventoryItem> items;
    items.reserve(granted.size());
    for (const auto& item : granted)
        items.push_back(ItemMapper::ParseInventoryItem<Entities::WeaponState>(item));
    co_return items;
}

Task<std::vector<InventoryItem>> PlayFabInventoryGateway::GetUserInventory(std::string userId) {
    // Logged first because the next statement moves userId away.
    _debugService.Log("Getting inventory for " + userId);
    Task<std::vector<be::ItemInstance>> read = _getInventoryService.GetUserInventory(std::move(userId));
    const std::vector<be::ItemInstance> inventory = co_await std::move(read);
    std::vector<InventoryItem> items;
    items.reserve(inventory.size());
    for (const auto& item : inventory)
        items.push_back(ItemMapper::ParseInventoryItem<Entities::WeaponState>(item));
    co_return items;
}

Task<> PlayFabInventoryGateway::RevokeUserItem(std::vector<be::RevokeItem> itemsToRevoke) {
    Task<bool> revoke = _removeItemsService.RevokeItemsToUsers(std::move(itemsToRevoke));
    co_await std::move(revoke);  // the caller removes the weapons from its own list either way
}

// Not a coroutine: the service's own task goes straight to the caller. item is passed on by
// reference, so it must stay alive for as long as that task reads it.
Task<bool> PlayFabInventoryGateway::UpdateItem(std::string userId, const Entities::IInventoryItem& item,
                                               std::string requestId) {
    return _updateItemsService.UpdateItemToUser(std::move(userId), item, std::move(requestId));
}

}  // namespace Corvel::App::Services::Server::Gateway

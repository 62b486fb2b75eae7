#pragma once

// The server-side item operations (grant, revoke, read the inventory, update an item's custom data),
// sent through the backend client to the service's trusted side. That side holds the title's server
// secret and acts only for the session's player: the player id each request carries must be the
// logged-in player's, or the request is refused. Each call completes exactly once, on the main loop.

#include "App/Services/Server/Playfab/IGetInventoryService.h"
#include "App/Services/Server/Playfab/IGrantItemService.h"
#include "App/Services/Server/Playfab/IRemoveItemService.h"
#include "App/Services/Server/Playfab/IUpdateItemService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabUserInventoryService final : public IGrantItemService,
                                          public IRemoveItemService,
                                          public IGetInventoryService,
                                          public IUpdateItemService {
public:
    using Interfaces = SystemUtilities::InterfaceList<IGrantItemService, IRemoveItemService,
                                                      IGetInventoryService, IUpdateItemService>;

    PlayFabUserInventoryService(Domain::Services::Debug::IDebugService& debugService,
                                platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<std::vector<platform::backend::GrantedItem>> GrantItemsToUsers(
        std::string catalogId, std::vector<platform::backend::ItemGrant> itemGrant,
        std::string requestId = {}) override;
    platform::async::Task<bool> RevokeItemsToUsers(
        std::vector<platform::backend::RevokeItem> itemsToRevoke) override;
    platform::async::Task<std::vector<platform::backend::ItemInstance>> GetUserInventory(
        std::string userId) override;
    platform::async::Task<bool> UpdateItemToUser(std::string userId,
                                                 const Entities::IInventoryItem& itemToUpdate,
                                                 std::string requestId = {}) override;

private:
    platform::async::Task<bool> Update(platform::backend::UpdateItemDataRequest request);

    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabUserInventoryService> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;
};

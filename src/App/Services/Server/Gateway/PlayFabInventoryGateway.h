/*
 * Declares the gateway that spreads inventory work over four services, one each for granting,
 * reading, revoking and updating, together with the injection entry that lists what its
 * constructor needs. Every operation hands back a task, so a result is available only once that
 * task has been awaited.
 */
#pragma once

// IInventoryGateway over the backend's item services.

#include "App/Services/Server/Gateway/IInventoryGateway.h"
#include "App/Services/Server/Playfab/IGetInventoryService.h"
#include "App/Services/Server/Playfab/IGrantItemService.h"
#include "App/Services/Server/Playfab/IRemoveItemService.h"
#include "App/Services/Server/Playfab/IUpdateItemService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

// Holds references and owns none of the services, so they must outlive the gateway. The reference
// members also rule out assigning one gateway to another.
class PlayFabInventoryGateway final : public IInventoryGateway {
public:
    PlayFabInventoryGateway(Playfab::IGrantItemService& grantItemsService,
                            Playfab::IGetInventoryService& getInventoryService,
                            Playfab::IRemoveItemService& removeItemsService,
                            Playfab::IUpdateItemService& updateItemsService,
                            Domain::Services::Debug::IDebugService& debugService)
        : _grantItemsService(grantItemsService),
          _getInventoryService(getInventoryService),
          _removeItemsService(removeItemsService),
          _updateItemsService(updateItemsService),
          _debugService(debugService) {}

    // A default argument is chosen by the static type of the call: through an IInventoryGateway
    // reference the interface's default for requestId applies, not this one.
    platform::async::Task<std::vector<InventoryItem>> GrantWeaponsToUser(
        std::string catalogId, std::vector<platform::backend::ItemGrant> grants,
        std::string requestId = {}) override;
    platform::async::Task<std::vector<InventoryItem>> GetUserInventory(std::string userId) override;
    platform::async::Task<> RevokeUserItem(std::vector<platform::backend::RevokeItem> itemsToRevoke) override;
    platform::async::Task<bool> UpdateItem(std::string userId, const Entities::IInventoryItem& item,
                                           std::string requestId = {}) override;

private:
    Playfab::IGrantItemService& _grantItemsService;
    Playfab::IGetInventoryService& _getInventoryService;
    Playfab::IRemoveItemService& _removeItemsService;
    Playfab::IUpdateItemService& _updateItemsService;
    Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::App::Services::Server::Gateway

// Args names the same five services in the order of the constructor's parameters, so a change to
// one needs the same change in the other. The specialization stands at global scope because a
// platform::di template cannot be specialized from inside Corvel.
template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::PlayFabInventoryGateway> {
    using Args = platform::di::Args<Corvel::App::Services::Server::Playfab::IGrantItemService,
                                    Corvel::App::Services::Server::Playfab::IGetInventoryService,
                                    Corvel::App::Services::Server::Playfab::IRemoveItemService,
                                    Corvel::App::Services::Server::Playfab::IUpdateItemService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};

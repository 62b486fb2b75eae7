/*
 * Sends grants, revokes, inventory reads and item updates to the backend client, one request per
 * call, and logs each success in green. They differ in how a failure reaches the caller: a grant
 * rethrows it, a revoke turns it into false, a read lets it pass untouched, and an update answers
 * false or throws, depending on whether the backend answered.
 */
#include "App/Services/Server/Playfab/PlayFabUserInventoryService.h"

#include <exception>
#include <utility>

#include "App/Services/Server/Playfab/NoAnswer.h"
#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;
using Shared::Helpers;

Task<std::vector<be::GrantedItem>> PlayFabUserInventoryService::GrantItemsToUsers(
    std::string catalogId, std::vector<be::ItemGrant> itemGrant, std::string requestId) {
    be::GrantItemsRequest request;
    request.CatalogVersion = std::move(catalogId);
    request.ItemGrants = std::move(itemGrant);
    request.RequestId = std::move(requestId);
    Task<be::GrantItemsResult> call = _client.GrantItems(request);
    std::optional<be::GrantItemsResult> result;
    std::exception_ptr failure;
    try {
        result = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    // The result is empty whenever failure is set, so the dereference below relies on this call
    // throwing and not returning.
    if (failure) RethrowAsSeenByTheDomain(failure);
    _debugService.Log(Helpers::Green("Grant items"));
    co_return std::move(result->ItemGrantResults);
}

Task<bool> PlayFabUserInventoryService::RevokeItemsToUsers(std::vector<be::RevokeItem> itemsToRevoke) {
    be::RevokeItemsRequest request;
    request.Items = std::move(itemsToRevoke);
    Task<> call = _client.RevokeItems(request);
    try {
        co_await std::move(call);
        _debugService.Log(Helpers::Green("Removed items"));
        co_return true;
    } catch (const std::exception& error) {
        // The error goes to the log only; the caller learns that the revoke did not succeed, not
        // why.
        _debugService.LogError(Helpers::Red(error.what()));
    }
    co_return false;
}

Task<std::vector<be::ItemInstance>> PlayFabUserInventoryService::GetUserInventory(std::string userId) {
    const be::GetPlayerInventoryRequest request{std::move(userId)};
    Task<be::PlayerInventoryResult> call = _client.GetPlayerInventory(request);
    // There is no try here: a failed read reaches the awaiting caller as the client raised it, and
    // nothing is logged.
    be::PlayerInventoryResult result = co_await std::move(call);
    _debugService.Log(Helpers::Green("Get inventory items"));
    co_return std::move(result.Inventory);
}

Task<bool> PlayFabUserInventoryService::UpdateItemToUser(std::string userId,
                                                         const Entities::IInventoryItem& itemToUpdate,
                                                         std::string requestId) {
    // The item is read now: the caller's object may change or go before the backend answers.
    be::UpdateItemDataRequest request;
    request.PlayerId = std::move(userId);
    request.ItemInstanceId = itemToUpdate.GetItemInstanceID();
    request.Data = itemToUpdate.GetCustomData();
    request.RequestId = std::move(requestId);
    // Only the finished request goes into the coroutine, which takes it by value, so the task
    // holds no reference to the item.
    return Update(std::move(request));
}

Task<bool> PlayFabUserInventoryService::Update(be::UpdateItemDataRequest request) {
    Task<> call = _client.UpdateItemData(request);
    std::exception_ptr noAnswer;
    try {
        co_await std::move(call);
        _debugService.Log(Helpers::Green("updated item"));
        co_return true;
    } catch (const be::BackendError& error) {
        _debugService.LogError(Helpers::Red(error.what()));
        // An error that counts as an answer leaves noAnswer empty and the method ends with false;
        // otherwise the caller gets an exception, since the update may have been carried out.
        if (GotNoAnswer(error)) noAnswer = std::current_exception();
    } catch (const std::exception& error) {
        _debugService.LogError(Helpers::Red(error.what()));
        // Other exceptions do not show that the backend answered, so they are treated as no
        // answer.
        noAnswer = std::current_exception();
    }
    if (noAnswer) RethrowAsSeenByTheDomain(noAnswer);
    co_return false;
}

}  // namespace Corvel::App::Services::Server::Playfab

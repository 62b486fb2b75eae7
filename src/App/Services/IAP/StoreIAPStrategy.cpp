/*
 * Turns the store manager's callbacks into tasks the game can await, and stops game time while the
 * store is asked. Init registers the handlers and starts the manager; Purchase lets one purchase
 * run at a time, known by _isPurchaseInProgress and _purchaseProductId. A completed purchase is
 * fulfilled first, then confirmed with the store, then answered to its caller. The handlers given
 * to the manager capture this strategy, so it must live as long as they are kept.
 */
#include "App/Services/IAP/StoreIAPStrategy.h"

#include <map>
#include <string>

#include "Shared/Helpers.h"
#include "platform/sdk/PurchasingTypes.h"

namespace Corvel::App::Services::IAP {

using Domain::UseCases::IAP::IAPState;
using Shared::Helpers;

platform::async::Task<IAPState> StoreIAPStrategy::Init(Entities::IAP::IAPConfiguration) {
    platform::async::TaskCompletionSource<IAPState> source;
    if (_state != IAPState::PendingInitialize)
        _debugService.Log(Helpers::Yellow("IAP is already initializing!"));
    _state = IAPState::Initializing;
    auto& manager = StoreIAPManager::Instance();
    // The handlers go in before Initialize, which may answer inside the call or hand over a
    // purchase left pending. If the manager has already finished, this one runs at once and the
    // task is complete before Init returns.
    manager.AddOnInitialized([this, source](bool success) mutable { OnInitialized(success, source); });
    manager.AddOnPurchaseCompleted([this](const platform::sdk::Product& p) { OnPurchaseCompeted(p); });
    manager.AddOnPurchaseFailed([this](const platform::sdk::Product& p,
                                       platform::sdk::PurchaseFailureReason) { OnPurchaseFailed(p); });
    manager.Initialize();
    return source.Task();
}

void StoreIAPStrategy::OnInitialized(bool success, platform::async::TaskCompletionSource<IAPState> source) {
    _state = success ? IAPState::SuccessfullyInitialized : IAPState::FailedToInitialize;
    _debugService.Log(Helpers::Yellow(success ? "IAP initialized!" : "IAP failed to initialize!"));
    source.TrySetResult(_state);
}

platform::async::Task<bool> StoreIAPStrategy::Purchase(std::string productId) {
    if (_isPurchaseInProgress) {
        // Replacing the answer of the purchase in flight would leave its caller waiting for ever.
        _debugService.Log(std::string("IAP purchase already in progress, can't purchase " + productId + "!"));
        platform::async::TaskCompletionSource<bool> refused;
        refused.TrySetResult(false);
        return refused.Task();
    }
    _isPurchaseInProgress = true;
    _purchaseProductId = productId;
    _taskCompletionSource = platform::async::TaskCompletionSource<bool>();
    // Taken before the store is called: an answer inside that call may let a next purchase replace
    // _taskCompletionSource.
    platform::async::Task<bool> answer = _taskCompletionSource.Task();
    if (_state != IAPState::SuccessfullyInitialized) {
        _debugService.Log(std::string("IAP isn't initialized yet, can't purchased items!"));
        _isPurchaseInProgress = false;  // no answer of the store will come for it
        _taskCompletionSource.TrySetResult(false);
    }
    // The close callback sets it back to 1. A manager that is not initialised runs the callback
    // inside Purchase, so the pause ends before this method returns.
    _timeScale.SetTimeScale(0.0f);
    StoreIAPManager::Instance().Purchase(productId, [this] {
        _timeScale.SetTimeScale(1.0f);
        _debugService.Log(std::string("IAP purchased items!"));
    });
    return answer;
}

// The id tells the caller's purchase from one the store hands over on its own: with product A in
// flight, a completed B is fulfilled but does not answer the caller.
bool StoreIAPStrategy::IsAnswerToPurchaseInFlight(const platform::sdk::Product& product) const {
    return _isPurchaseInProgress && product.DefinitionId == _purchaseProductId;
}

void StoreIAPStrategy::OnPurchaseCompeted(const platform::sdk::Product& product) {
    _debugService.Log(std::string("IAP purchased " + product.DefinitionId + "!"));
    // Decided now, because a purchase of the same id may start while the goods are being granted.
    const bool inFlight = IsAnswerToPurchaseInFlight(product);
    if (inFlight) SendPurchaseEvent(product);
    Fulfill(product, inFlight).Forget();
}

// Takes the product by value: the store's reference may be gone when the coroutine resumes after
// its await.
platform::async::Task<> StoreIAPStrategy::Fulfill(platform::sdk::Product product, bool inFlight) {
    const bool granted = co_await _fulfillment.Fulfill(product.DefinitionId);
    if (granted) {
        StoreIAPManager::Instance().ConfirmPurchase(product);
    } else {
        _debugService.LogError(
            std::string("IAP kept " + product.DefinitionId + " pending: its goods were not granted"));
    }
    if (inFlight) {
        // Cleared before the result is set, so a caller resumed by it can start the next purchase.
        _isPurchaseInProgress = false;
        _taskCompletionSource.TrySetResult(granted);
    }
}

void StoreIAPStrategy::SendPurchaseEvent(const platform::sdk::Product& product) {
    std::string json;
    std::string signature;
    try {
        const auto receipt = _serializer.Deserialize<std::map<std::string, std::string>>(product.Receipt);
        // Payload is itself JSON text inside the receipt's JSON, hence the second parse; a missing
        // key makes at() throw and ends in the catch below.
        const auto payload =
            _serializer.Deserialize<std::map<std::string, std::string>>(receipt.at("Payload"));
        json = payload.at("json");
        signature = payload.at("signature");
    } catch (const std::exception&) {
        // A receipt of another form: the purchase is answered all the same, without the event.
        _debugService.LogError(std::string("IAP receipt of " + product.DefinitionId + " could not be read"));
        return;
    }
    _analyticsService
        .SendInAppPurchaseEvent(product.Metadata.IsoCurrencyCode,
                                static_cast<float>(product.Metadata.LocalizedPrice), product.StoreSpecificId,
                                "IAP", std::move(json), std::move(signature))
        .Forget();
}

void StoreIAPStrategy::OnPurchaseFailed(const platform::sdk::Product& product) {
    _debugService.Log(std::string("IAP failed to purchase " + product.DefinitionId + "!"));
    if (!IsAnswerToPurchaseInFlight(product)) return;
    _isPurchaseInProgress = false;
    _taskCompletionSource.TrySetResult(false);
}

platform::async::Task<bool> StoreIAPStrategy::Restore() {
    _debugService.Log(std::string("IAP restoring purchases!"));
    platform::async::TaskCompletionSource<bool> source;
    _timeScale.SetTimeScale(0.0f);
    // The source is captured by value, as the local is gone if the store answers later.
    StoreIAPManager::Instance().RestorePurchases([this, source](bool success) mutable {
        _debugService.Log(std::string("IAP restored purchases!"));
        source.TrySetResult(success);
        _timeScale.SetTimeScale(1.0f);
    });
    return source.Task();
}

std::string StoreIAPStrategy::GetPrice(const std::string& productId) {
    const platform::sdk::Product* product = StoreIAPManager::Instance().GetProduct(productId);
    if (product == nullptr) return {};  // not offered, or the store has not started
    // Kept from the first product found with a code; later products do not change it.
    if (_currencyCode.empty()) _currencyCode = product->Metadata.IsoCurrencyCode;
    return product->Metadata.LocalizedPriceString;
}

}  // namespace Corvel::App::Services::IAP

/*
 * Sits between the purchasing store and the game's handlers as one object per process. UseStore
 * comes first, then handlers are added and Initialize runs; the store answers through the listener
 * methods, which set _state and call the handlers. A purchase or restore parks its close callback
 * in a field before the store is asked, and the store's answer takes it out and runs it. When no
 * initialised store is there, the callback runs at once, so a caller that paused the game is
 * released.
 */
#include "App/Services/IAP/StoreIAPManager.h"

#include <exception>
#include <memory>

#include "platform/engine/EngineLog.h"
#include "platform/sdk/PurchasingStore.h"

namespace Corvel::App::Services::IAP {

namespace {
std::unique_ptr<StoreIAPManager>& Slot() {
    static std::unique_ptr<StoreIAPManager> instance;
    return instance;
}
}  // namespace

// Built on first use, with plain new because std::make_unique cannot reach the private
// constructor.
StoreIAPManager& StoreIAPManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new StoreIAPManager());
    return *slot;
}

// The next Instance call builds a fresh manager in PendingInitialize; references taken earlier
// dangle after this.
void StoreIAPManager::Reset() {
    Slot().reset();
}

void StoreIAPManager::UseStore(platform::sdk::PurchasingStore& store, platform::engine::EngineLog& log,
                               std::string packageIdentifier) {
    _store = &store;
    _log = &log;
    _packageIdentifier = std::move(packageIdentifier);
}

std::uint64_t StoreIAPManager::AddOnInitialized(InitializationCallback handler) {
    if (_state == State::SuccessfullyInitialized || _state == State::FailedToInitialize) {
        handler(_state == State::SuccessfullyInitialized);
        return 0;
    }
    // Tokens count up from 1, so 0 never names a kept handler and removing it does nothing.
    const std::uint64_t token = _nextToken++;
    _onInitialized.emplace_back(token, std::move(handler));
    return token;
}

void StoreIAPManager::RemoveOnInitialized(std::uint64_t token) {
    std::erase_if(_onInitialized, [token](const auto& entry) { return entry.first == token; });
}

void StoreIAPManager::InvokeInitialized(bool success) {
    const auto handlers = _onInitialized;  // a handler may add or remove others
    for (const auto& [token, handler] : handlers)
        handler(success);
}

void StoreIAPManager::Initialize() {
    if (_log != nullptr) _log->Log(_packageIdentifier);
    Initialize({}, true);
}

void StoreIAPManager::Initialize(const std::vector<platform::sdk::ProductDefinition>& products,
                                 bool initializeWithIAPCatalog) {
    // A repeated call is dropped, whether the first is still running or has ended; after a
    // failure, too, the state must be set back before another try.
    if (_state != State::PendingInitialize) return;
    if (_store == nullptr) {
        // Nothing to buy from: the start-up goes on without purchases.
        _state = State::FailedToInitialize;
        InvokeInitialized(false);
        return;
    }
    // The primary store gets the deferred listener before it starts, the secondary one only in
    // OnInitialized.
    if (_store->CurrentStore() == platform::sdk::StoreKind::Primary)
        _store->SetDeferredPurchaseListener(
            [this](const platform::sdk::Product& p) { OnDeferredPurchase(p); });
    // Set before the store is called: an outcome given inside the call would otherwise be
    // overwritten with Initializing.
    _state = State::Initializing;
    _store->Initialize(*this, products, initializeWithIAPCatalog);
}

void StoreIAPManager::OnInitialized(platform::sdk::PurchasingStore& store) {
    if (store.CurrentStore() == platform::sdk::StoreKind::Secondary)
        store.SetDeferredPurchaseListener([this](const platform::sdk::Product& p) { OnDeferredPurchase(p); });
    // The state changes before the handlers run, so one that starts a purchase at once is not
    // turned away.
    _state = State::SuccessfullyInitialized;
    InvokeInitialized(true);
}

void StoreIAPManager::OnInitializeFailed(platform::sdk::InitializationFailureReason) {
    _state = State::FailedToInitialize;
    InvokeInitialized(false);
}

void StoreIAPManager::OnInitializeFailed(platform::sdk::InitializationFailureReason reason,
                                         const std::string&) {
    OnInitializeFailed(reason);
}

void StoreIAPManager::Purchase(const std::string& productId,
                               NativeIAPWindowClosedCallback onIAPWindowClosed) {
    if (!IsInitialized() || _store == nullptr) {
        if (onIAPWindowClosed) onIAPWindowClosed();
        return;
    }
    // Kept before the store is asked, since the answer may come inside the call. The field holds
    // one callback: a second purchase started before the first closes replaces it.
    _onIAPWindowClosed = std::move(onIAPWindowClosed);
    _store->InitiatePurchase(productId);
}

platform::sdk::PurchaseProcessingResult StoreIAPManager::ProcessPurchase(
    const platform::sdk::Product& product) {
    // Every purchase stays pending with the store until its goods are granted (ConfirmPurchase):
    // a purchase nobody could fulfil is handed over again at the next start.
    const auto result = platform::sdk::PurchaseProcessingResult::Pending;
    // Holds a handler's exception until the close step has run. If the first of two handlers
    // throws, the second is not called, the close callback still runs, and the exception then
    // leaves in place of the Pending result.
    std::exception_ptr error;
    try {
        if (_store != nullptr && _store->CurrentStore() == platform::sdk::StoreKind::Primary &&
            _store->IsPurchasedProductDeferred(product)) {
            // Not paid yet: the store hands it over again once the payment settles.
        } else {
            // A copy, so a handler may add another without invalidating the loop; the new one
            // hears the next purchase.
            const auto handlers = _onPurchaseCompleted;
            for (const auto& handler : handlers)
                handler(product);
        }
    } catch (...) {
        error = std::current_exception();
    }
    OnNativeIAPWindowClosed();
    if (error) std::rethrow_exception(error);
    return result;
}

void StoreIAPManager::OnPurchaseFailed(const platform::sdk::Product& product,
                                       platform::sdk::PurchaseFailureReason reason) {
    const auto handlers = _onPurchaseFailed;
    for (const auto& handler : handlers)
        handler(product, reason);
    OnNativeIAPWindowClosed();
}

void StoreIAPManager::ConfirmPurchase(const platform::sdk::Product& product) {
    if (_store != nullptr) _store->ConfirmPendingPurchase(product);
}

void StoreIAPManager::OnDeferredPurchase(const platform::sdk::Product&) {
    OnNativeIAPWindowClosed();
}

void StoreIAPManager::OnNativeIAPWindowClosed() {
    // Taken out and cleared before it runs, so it runs once and may itself start a purchase that
    // fills the field again. A purchase first deferred and later processed closes at the deferral;
    // the later call finds nothing and returns.
    auto callback = std::move(_onIAPWindowClosed);
    _onIAPWindowClosed = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        // A close step that fails must not reach the store's callback.
    }
}

void StoreIAPManager::RestorePurchases(NativeRestoreWindowClosedCallback onRestoreWindowClosed) {
    if (!IsInitialized() || _store == nullptr) {
        if (onRestoreWindowClosed) onRestoreWindowClosed(false);
        return;
    }
    const auto kind = _store->CurrentStore();
    if (kind != platform::sdk::StoreKind::Primary && kind != platform::sdk::StoreKind::Secondary) {
        // This store offers no restore; the caller still gets its answer, so the game is not left paused.
        if (onRestoreWindowClosed) onRestoreWindowClosed(false);
        return;
    }
    _onRestoreWindowClosed = std::move(onRestoreWindowClosed);
    _store->RestoreTransactions([this](bool success, const std::string& message) {
        OnNativeRestoreWindowClosedCallback(success, message);
    });
}

void StoreIAPManager::OnNativeRestoreWindowClosedCallback(bool success, const std::string&) {
    OnNativeRestoreWindowClosed(success);
}

void StoreIAPManager::OnNativeRestoreWindowClosed(bool success) {
    auto callback = std::move(_onRestoreWindowClosed);
    _onRestoreWindowClosed = nullptr;
    if (!callback) return;
    try {
        callback(success);
    } catch (...) {
        // As for the purchase's close step.
    }
}

const platform::sdk::Product* StoreIAPManager::GetProduct(const std::string& productId) {
    if (_store == nullptr) return nullptr;
    return _store->GetProduct(productId);
}

}  // namespace Corvel::App::Services::IAP

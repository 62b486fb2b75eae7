#pragma once

// The one bridge of the process to the in-app purchasing service, and its listener.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/IStoreListener.h"

namespace platform::engine {
class EngineLog;
}
namespace platform::sdk {
class PurchasingStore;
}

namespace Corvel::App::Services::IAP {

// The composition root attaches the store (UseStore) before anything initialises purchases.
// Handlers and callbacks run on the loop thread, from the store's callbacks.
class StoreIAPManager final : public platform::sdk::IStoreListener {
public:
    enum class State : std::int32_t {
        PendingInitialize = 0,
        Initializing = 1,
        SuccessfullyInitialized = 2,
        FailedToInitialize = 3,
    };
    using InitializationCallback = std::function<void(bool success)>;
    using CompletedPurchaseCallback = std::function<void(const platform::sdk::Product&)>;
    using FailedPurchaseCallback =
        std::function<void(const platform::sdk::Product&, platform::sdk::PurchaseFailureReason)>;
    using NativeIAPWindowClosedCallback = std::function<void()>;
    using NativeRestoreWindowClosedCallback = std::function<void(bool success)>;

    static StoreIAPManager& Instance();
    // Forgets the store and every handler (the program's end, when the store goes; tests).
    static void Reset();

    void UseStore(platform::sdk::PurchasingStore& store, platform::engine::EngineLog& log,
                  std::string packageIdentifier);

    State InitializationState() const { return _state; }
    void SetInitializationState(State state) { _state = state; }
    bool IsInitialized() const { return _state == State::SuccessfullyInitialized; }

    // A handler added after the end of initialisation is called at once with the outcome and not kept.
    // Answers a token for RemoveOnInitialized (0 when the handler was called at once).
    std::uint64_t AddOnInitialized(InitializationCallback handler);
    void RemoveOnInitialized(std::uint64_t token);
    // A processed purchase reaches every OnPurchaseCompleted handler (none while the primary store
    // reports its payment deferred) and stays pending with the store until ConfirmPurchase: the handler
    // that grants its goods confirms it then. A handler's exception goes back to the store after the
    // close step.
    // Multicast, in the order added; kept for the life of the process.
    void AddOnPurchaseCompleted(CompletedPurchaseCallback handler) {
        _onPurchaseCompleted.push_back(std::move(handler));
    }
    void AddOnPurchaseFailed(FailedPurchaseCallback handler) {
        _onPurchaseFailed.push_back(std::move(handler));
    }

    // Only from PendingInitialize; with the store's whole catalogue (or given products). Success:
    // SuccessfullyInitialized and every OnInitialized handler with true (they stay); failure:
    // FailedToInitialize and the handlers with false.
    void Initialize();
    void Initialize(const std::vector<platform::sdk::ProductDefinition>& products,
                    bool initializeWithIAPCatalog);
    // Starts the store's purchase and keeps `onIAPWindowClosed`, which runs once when the purchase ends
    // (bought, failed or deferred); before initialisation it runs at once.
    void Purchase(const std::string& productId, NativeIAPWindowClosedCallback onIAPWindowClosed);
    // The store extensions' restore; `onRestoreWindowClosed` answers its outcome, false at once before
    // initialisation or on a store that offers no restore.
    void RestorePurchases(NativeRestoreWindowClosedCallback onRestoreWindowClosed);
    // Ends a processed purchase with the store once its goods are granted.
    void ConfirmPurchase(const platform::sdk::Product& product);
    // Null before initialisation or for an id the store does not offer.
    const platform::sdk::Product* GetProduct(const std::string& productId);

    // ---- the store's callbacks
    void OnInitialized(platform::sdk::PurchasingStore& store) override;
    void OnInitializeFailed(platform::sdk::InitializationFailureReason reason) override;
    void OnInitializeFailed(platform::sdk::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::sdk::PurchaseProcessingResult ProcessPurchase(const platform::sdk::Product& product) override;
    void OnPurchaseFailed(const platform::sdk::Product& product,
                          platform::sdk::PurchaseFailureReason reason) override;
    void OnDeferredPurchase(const platform::sdk::Product& product);
    void OnNativeRestoreWindowClosedCallback(bool success, const std::string& message);
    void OnNativeRestoreWindowClosed(bool success);
    void OnNativeIAPWindowClosed();

private:
    StoreIAPManager() = default;
    void InvokeInitialized(bool success);

    platform::sdk::PurchasingStore* _store = nullptr;
    platform::engine::EngineLog* _log = nullptr;
    std::string _packageIdentifier;
    State _state = State::PendingInitialize;
    std::vector<std::pair<std::uint64_t, InitializationCallback>> _onInitialized;
    std::uint64_t _nextToken = 1;
    std::vector<CompletedPurchaseCallback> _onPurchaseCompleted;
    std::vector<FailedPurchaseCallback> _onPurchaseFailed;
    NativeIAPWindowClosedCallback _onIAPWindowClosed;
    NativeRestoreWindowClosedCallback _onRestoreWindowClosed;
};

}  // namespace Corvel::App::Services::IAP

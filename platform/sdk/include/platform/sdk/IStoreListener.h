#pragma once

// What the purchasing stand-in calls back. Every call comes through the loop, after the store's
// delivery timing, never inside the call that caused it, and on the loop thread.

#include <string>

#include "platform/sdk/PurchasingTypes.h"

namespace platform::sdk {

class PurchasingStore;

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    // The store is ready: products, purchases and the store extensions are usable on `store`.
    virtual void OnInitialized(PurchasingStore& store) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // The form the store calls; by default it forwards to the form without a message.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
        (void)message;
        OnInitializeFailed(reason);
    }
    // A bought product, with its receipt. An exception leaves the purchase pending in the store
    // (handed over again at the next initialisation) and goes to the loop's error sink.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform::sdk

#pragma once

// In-app purchases as the game uses them. Main thread only.

#include <string>

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::IAP {

class IIAPService {
public:
    virtual ~IIAPService() = default;

    // Reads the configuration, sets up the purchase strategy, waits 300 ms (real time), then asks
    // for a restore of earlier purchases; completes when that is done.
    virtual platform::async::Task<> Initialize() = 0;
    // Answers true when the store completed the purchase.
    virtual platform::async::Task<bool> PurchaseProduct(std::string productId) = 0;
    // Starts a restore and does not wait for it.
    virtual void RestorePurchases() = 0;
};

}  // namespace Corvel::Domain::UseCases::IAP

#pragma once

// Gives the player the goods of a store product that has been paid for. The purchase strategy
// runs it for every purchase the store hands over (bought now, handed over again at start, or a
// deferred payment settling later) and confirms the purchase to the store only once it answered
// true, so a purchase whose goods could not be granted stays with the store and comes back at the
// next start. Main thread only.

#include <string>

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::IAP {

class IPurchaseFulfillment {
public:
    virtual ~IPurchaseFulfillment() = default;

    // True once the goods are granted, or when the product carries none; false when a grant
    // failed.
    virtual platform::async::Task<bool> Fulfill(std::string productId) = 0;
};

}  // namespace Corvel::Domain::UseCases::IAP

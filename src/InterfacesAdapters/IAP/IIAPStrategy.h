#pragma once

// One in-app purchasing service behind the purchase port. Main thread only.

#include <string>

#include "Domain/UseCases/IAP/IAPState.h"
#include "Entities/IAP/IAPConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::InterfacesAdapters::IAP {

class IIAPStrategy {
public:
    virtual ~IIAPStrategy() = default;

    // Answers the state the start-up reached.
    virtual platform::async::Task<Domain::UseCases::IAP::IAPState> Init(
        Entities::IAP::IAPConfiguration configuration) = 0;
    // Answers whether the restore succeeded.
    virtual platform::async::Task<bool> Restore() = 0;
    // The store's localised price text of a product.
    virtual std::string GetPrice(const std::string& productId) = 0;
    // The ISO currency code of the first product priced; empty before.
    virtual std::string GetCurrencyCode() = 0;
    // Answers true when the store completed the purchase.
    virtual platform::async::Task<bool> Purchase(std::string productId) = 0;
};

}  // namespace Corvel::InterfacesAdapters::IAP

#pragma once

// The outcome of adding to or subtracting from a virtual currency: whether the backend accepted it,
// the currency code it answered and the balance after the change as the backend stores it. A
// refused change is (false, "" or "InsufficientFunds", 0): its balance is not the player's.

#include <string>

namespace Corvel::App::Services::Server::Playfab {

struct CurrencyResult {
    bool Ok = false;
    std::string Currency;
    int Balance = 0;

    bool operator==(const CurrencyResult&) const = default;
};

}  // namespace Corvel::App::Services::Server::Playfab

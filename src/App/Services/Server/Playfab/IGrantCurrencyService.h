#pragma once

// Adds to one virtual currency of the logged-in player. Never faults: a refusal answers
// (false, "", 0). Main thread only.

#include <string>

#include "App/Services/Server/Playfab/CurrencyResult.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class IGrantCurrencyService {
public:
    virtual ~IGrantCurrencyService() = default;

    virtual platform::async::Task<CurrencyResult> TryAddCurrency(std::string currency, int amount) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

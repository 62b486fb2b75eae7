#pragma once

// Subtracts from one virtual currency of the logged-in player. A refusal for lack of funds answers
// (false, "InsufficientFunds", 0), any other refusal (false, "", 0); when no answer came the task
// faults with BackendNoAnswer. A request id, when given, has the backend apply the subtraction at
// most once. Main thread only.

#include <string>

#include "App/Services/Server/Playfab/CurrencyResult.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class IRemoveCurrencyService {
public:
    virtual ~IRemoveCurrencyService() = default;

    virtual platform::async::Task<CurrencyResult> TryRemoveCurrency(std::string currency, int amount,
                                                                    std::string requestId = {}) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

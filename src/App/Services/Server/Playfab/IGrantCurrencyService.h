#pragma once

// Adds to one virtual currency of the logged-in player. A refusal answers (false, "", 0); when no
// answer came the task faults with BackendNoAnswer. A request id, when given, has the backend apply
// the addition at most once. Main thread only.

#include <string>

#include "App/Services/Server/Playfab/CurrencyResult.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class IGrantCurrencyService {
public:
    virtual ~IGrantCurrencyService() = default;

    virtual platform::async::Task<CurrencyResult> TryAddCurrency(std::string currency, int amount,
                                                                 std::string requestId = {}) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

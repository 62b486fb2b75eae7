#pragma once

// The logged-in player's virtual-currency balances: currency code -> balance. The backend answers
// for the session's player, whatever userId is given. A failure faults the task with the backend's
// error report as message. Main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Playfab {

class IGetCurrencyService {
public:
    virtual ~IGetCurrencyService() = default;

    virtual platform::async::Task<std::map<std::string, std::int32_t>> GetUserCurrency(
        std::string userId) = 0;
};

}  // namespace Corvel::App::Services::Server::Playfab

#pragma once

// The player's virtual-currency balances on the backend, as CurrencyData: read them all, add to one
// (the new balance; a refusal faults the task), subtract from one ((true, new balance) or
// (false, none): a refusal is a result, not an error). Bound under Currency (21). Main thread only.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/Records/CurrencyData.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Server::Gateway {

class ICurrencyGateway {
public:
    virtual ~ICurrencyGateway() = default;

    virtual platform::async::Task<std::vector<CurrencyData>> GetUserCurrency(std::string userId) = 0;
    // A request id has the backend apply the change at most once; no answer faults with
    // BackendNoAnswer (both changes).
    virtual platform::async::Task<CurrencyData> AddCurrencyToUser(std::string currencyId, int amount,
                                                                  std::string requestId = {}) = 0;
    virtual platform::async::Task<std::pair<bool, std::optional<CurrencyData>>> RemoveCurrencyFromUser(
        std::string currencyId, int amount, std::string requestId = {}) = 0;
};

// What a refused addition faults its task with.
class CurrencyChangeRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Corvel::App::Services::Server::Gateway

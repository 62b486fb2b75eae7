#pragma once

// The wallet: the player's balance of every virtual currency, read from the backend at start-up.
// Every change goes to the backend, the cached balance becomes the one the backend answers, and
// UpdateCurrency is dispatched. Bound under InjectionReferences::Currency (21). Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "Entities/Currency.h"
#include "Shared/CurrencyName.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class ICurrencyDataAccess {
public:
    virtual ~ICurrencyDataAccess() = default;

    // The cached balances in the backend's order.
    virtual const std::vector<Entities::Currency>& GetAllCurrencies() const = 0;
    // Declared for a default currency that the system never uses: raises std::logic_error.
    virtual void SetDefaultCurrency(const std::string& code) = 0;
    virtual std::string GetDefaultCurrency() const = 0;
    // The first cached balance with that id; none when the wallet holds no such currency (IAP).
    virtual std::optional<Entities::Currency> GetCurrency(Shared::CurrencyName currencyName) const = 0;
    // A backend refusal faults the task; the cache is then unchanged and nothing is dispatched.
    virtual platform::async::Task<> AddCurrency(Shared::CurrencyName currencyName, int amount) = 0;
    // True when the backend accepted the subtraction; an amount of 0 answers true at once.
    virtual platform::async::Task<bool> RemoveCurrency(Entities::Currency currency, int amount) = 0;

    // The same changes carrying a request id: the backend applies an id at most once, so a change
    // that got no answer may be sent again with its id. When no answer came the task faults with
    // BackendNoAnswer (the change may have been made); a refusal is as above. An empty id sends none.
    virtual platform::async::Task<> AddCurrencyOnce(Shared::CurrencyName currencyName, int amount,
                                                    std::string requestId) = 0;
    virtual platform::async::Task<bool> RemoveCurrencyOnce(Entities::Currency currency, int amount,
                                                           std::string requestId) = 0;
};

}  // namespace Corvel::Domain::DataAccess

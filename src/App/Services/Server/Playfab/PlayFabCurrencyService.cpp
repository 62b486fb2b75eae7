/*
 * Runs the balance read and the two balance changes as single awaited backend calls. Both changes
 * sort a failure in two: a refusal becomes a result with a false flag, while a missing answer is
 * kept as an exception pointer and rethrown through RethrowAsSeenByTheDomain after the handlers.
 */
#include "App/Services/Server/Playfab/PlayFabCurrencyService.h"

#include <exception>
#include <utility>

#include "App/Services/Server/Playfab/NoAnswer.h"
#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;

Task<std::map<std::string, std::int32_t>> PlayFabCurrencyService::GetUserCurrency(std::string userId) {
    (void)userId;  // the backend answers for the session's player
    // Nothing is caught here, so a failed read faults the returned task with the client's own
    // exception.
    Task<be::InventoryResult> call = _client.GetInventory();
    be::InventoryResult result = co_await std::move(call);
    co_return std::move(result.VirtualCurrency);
}

Task<CurrencyResult> PlayFabCurrencyService::TryAddCurrency(std::string currency, int amount,
                                                            std::string requestId) {
    const be::CurrencyChangeRequest request{std::move(currency), amount, std::move(requestId)};
    Task<be::CurrencyChangeResult> call = _client.AddCurrency(request);
    // Stays null on a refusal. The pointer keeps the exception alive after its handler ends, so it
    // can be rethrown below.
    std::exception_ptr noAnswer;
    try {
        be::CurrencyChangeResult result = co_await std::move(call);
        co_return CurrencyResult{true, std::move(result.VirtualCurrency), result.Balance};
    } catch (const be::BackendError& error) {
        if (GotNoAnswer(error)) noAnswer = std::current_exception();
    } catch (const std::exception&) {
        // An exception other than BackendError does not show that the backend refused, so it
        // counts as no answer: the addition may have been applied.
        noAnswer = std::current_exception();
    }
    if (noAnswer) RethrowAsSeenByTheDomain(noAnswer);
    co_return CurrencyResult{false, "", 0};
}

Task<CurrencyResult> PlayFabCurrencyService::TryRemoveCurrency(std::string currency, int amount,
                                                               std::string requestId) {
    const be::CurrencyChangeRequest request{std::move(currency), amount, std::move(requestId)};
    Task<be::CurrencyChangeResult> call = _client.SubtractCurrency(request);
    bool insufficient = false;
    std::exception_ptr noAnswer;
    try {
        be::CurrencyChangeResult result = co_await std::move(call);
        co_return CurrencyResult{true, std::move(result.VirtualCurrency), result.Balance};
    } catch (const be::BackendError& error) {
        _debugService.LogError(Shared::Helpers::Red(error.Message()));
        // Read while the error is still in scope; unlike in TryAddCurrency, the kind of refusal
        // decides the result.
        insufficient = error.Is(be::ErrorCode::InsufficientFunds);
        if (GotNoAnswer(error)) noAnswer = std::current_exception();
    } catch (const std::exception& error) {
        _debugService.LogError(Shared::Helpers::Red(error.what()));
        noAnswer = std::current_exception();
    }
    // Checked before the refusal results, because false would tell the caller that nothing was
    // subtracted.
    if (noAnswer) RethrowAsSeenByTheDomain(noAnswer);
    // Taking 25 from a balance of 10 ends here with (false, "InsufficientFunds", 0). The 0 is a
    // filler, not the remaining balance.
    if (insufficient) co_return CurrencyResult{false, Insufficientfunds, 0};
    co_return CurrencyResult{false, "", 0};
}

}  // namespace Corvel::App::Services::Server::Playfab

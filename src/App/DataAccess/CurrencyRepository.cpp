/*
 * Keeps the wallet's balances in a cached list, which PreLoadData fills and the getters read
 * without asking the backend. A change goes to the gateway first; the balance in the answer then
 * overwrites the cached one, and UpdateCurrency is dispatched afterwards so that listeners read
 * the new value. The calls without a request id run through the ones that take it.
 */
#include "App/DataAccess/CurrencyRepository.h"

#include <stdexcept>
#include <utility>

#include "App/Services/Server/Gateway/CurrencyMapper.h"
#include "Domain/DataAccess/BackendNoAnswer.h"
#include "Domain/UseCases/Currency/UpdateCurrency.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;
using platform::async::Task;

// Throws on every call, whatever the code; so does the getter.
void CurrencyRepository::SetDefaultCurrency(const std::string& code) {
    (void)code;
    throw std::logic_error("The wallet has no default currency");
}

std::string CurrencyRepository::GetDefaultCurrency() const {
    throw std::logic_error("The wallet has no default currency");
}

// The pointer leads into the cached list and stays valid only until PreLoadData replaces that
// list, so use it at once and do not hold it across a co_await.
Entities::Currency* CurrencyRepository::Find(Shared::CurrencyName name) {
    for (auto& currency : _currencies)
        if (currency.Id == name) return &currency;
    return nullptr;
}

// Returns a copy, so a balance obtained here does not follow later changes; an unknown currency
// gives nullopt.
std::optional<Entities::Currency> CurrencyRepository::GetCurrency(Shared::CurrencyName currencyName) const {
    for (const auto& currency : _currencies)
        if (currency.Id == currencyName) return currency;
    return std::nullopt;
}

Task<> CurrencyRepository::PreLoadData() {
    Task<std::vector<gw::CurrencyData>> read = _currencyGateway.GetUserCurrency(_userDataAccess.GetUserId());
    const std::vector<gw::CurrencyData> balances = co_await std::move(read);
    // Built aside and moved in at the end: if the read or the parsing throws, the previous
    // balances remain.
    std::vector<Entities::Currency> currencies;
    currencies.reserve(balances.size());
    for (const auto& balance : balances)
        currencies.push_back(gw::CurrencyMapper::ParseCurrency(balance));
    _currencies = std::move(currencies);
}

Task<> CurrencyRepository::AddCurrency(Shared::CurrencyName currencyName, int amount) {
    return AddCurrencyOnce(currencyName, amount, {});
}

// A failed call throws at the co_await, before the cache or the event is touched. The answer names
// the currency to update; if that is not cached, no balance changes but the event still goes out.
// With 100 cached and 50 added, an answer of 170 makes the balance 170, not 150.
Task<> CurrencyRepository::AddCurrencyOnce(Shared::CurrencyName currencyName, int amount,
                                           std::string requestId) {
    Task<gw::CurrencyData> add = _currencyGateway.AddCurrencyToUser(
        gw::CurrencyMapper::ParseCurrencyName(currencyName), amount, std::move(requestId));
    const gw::CurrencyData answer = co_await std::move(add);
    const Shared::CurrencyName answered = gw::CurrencyMapper::ParseCurrencyName(answer.Name);
    for (auto& currency : _currencies)
        if (currency.Id == answered) currency.Amount = answer.Amount;
    _eventDispatcherService.Dispatch(Domain::UseCases::Currency::UpdateCurrency());
}

Task<bool> CurrencyRepository::RemoveCurrency(Entities::Currency currency, int amount) {
    Task<bool> remove = RemoveCurrencyOnce(currency, amount, {});
    // Only a missing answer becomes false; other exceptions still reach the caller.
    try {
        co_return co_await std::move(remove);
    } catch (const Domain::DataAccess::BackendNoAnswer&) {
    }
    co_return false;
}

Task<bool> CurrencyRepository::RemoveCurrencyOnce(Entities::Currency currency, int amount,
                                                  std::string requestId) {
    // Nothing to subtract counts as success, with no request and no event.
    if (amount == 0) co_return true;
    Task<std::pair<bool, std::optional<gw::CurrencyData>>> remove = _currencyGateway.RemoveCurrencyFromUser(
        gw::CurrencyMapper::ParseCurrencyName(currency.Id), amount, std::move(requestId));
    std::pair<bool, std::optional<gw::CurrencyData>> result{false, std::nullopt};
    // Holds the exception until the event has been dispatched; it is then rethrown for the caller.
    std::exception_ptr noAnswer;
    try {
        result = co_await std::move(remove);
    } catch (const Domain::DataAccess::BackendNoAnswer&) {
        noAnswer = std::current_exception();
    }
    if (noAnswer) {
        // The balances shown stay the cached ones; the caller learns that nobody answered.
        _eventDispatcherService.Dispatch(Domain::UseCases::Currency::UpdateCurrency());
        std::rethrow_exception(noAnswer);
    }
    const auto& [ok, answer] = result;
    // A refusal, or a success without a balance, leaves the cache as it was.
    if (ok && answer) {
        if (Entities::Currency* cached = Find(gw::CurrencyMapper::ParseCurrencyName(answer->Name)))
            cached->Amount = answer->Amount;
    }
    _eventDispatcherService.Dispatch(Domain::UseCases::Currency::UpdateCurrency());
    co_return ok;
}

}  // namespace Corvel::App::DataAccess

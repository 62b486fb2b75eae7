#include "App/Services/Server/Gateway/PlayFabCurrencyGateway.h"

#include <cstdint>
#include <map>

#include "App/Services/Server/Gateway/CurrencyMapper.h"

namespace Corvel::App::Services::Server::Gateway {

using platform::async::Task;

Task<std::vector<CurrencyData>> PlayFabCurrencyGateway::GetUserCurrency(std::string userId) {
    Task<std::map<std::string, std::int32_t>> read = _getCurrencyService.GetUserCurrency(std::move(userId));
    const std::map<std::string, std::int32_t> balances = co_await std::move(read);
    std::vector<CurrencyData> currencies;
    currencies.reserve(balances.size());
    for (const auto& pair : balances)
        currencies.push_back(CurrencyMapper::ParseCurrency(pair));
    co_return currencies;
}

Task<CurrencyData> PlayFabCurrencyGateway::AddCurrencyToUser(std::string currencyId, int amount,
                                                             std::string requestId) {
    const std::string code = currencyId;
    Task<Playfab::CurrencyResult> add =
        _grantCurrencyService.TryAddCurrency(std::move(currencyId), amount, std::move(requestId));
    const Playfab::CurrencyResult result = co_await std::move(add);
    if (!result.Ok)
        throw CurrencyChangeRefused("Adding " + std::to_string(amount) + " " + code + " was refused");
    co_return CurrencyData(result.Currency, result.Currency, result.Balance, 0);
}

Task<std::pair<bool, std::optional<CurrencyData>>> PlayFabCurrencyGateway::RemoveCurrencyFromUser(
    std::string currencyId, int amount, std::string requestId) {
    Task<Playfab::CurrencyResult> remove =
        _removeCurrencyService.TryRemoveCurrency(std::move(currencyId), amount, std::move(requestId));
    const Playfab::CurrencyResult result = co_await std::move(remove);
    if (!result.Ok) co_return std::pair<bool, std::optional<CurrencyData>>(false, std::nullopt);
    co_return std::pair<bool, std::optional<CurrencyData>>(
        true, CurrencyData(result.Currency, result.Currency, result.Balance, 0));
}

}  // namespace Corvel::App::Services::Server::Gateway

#pragma once

// The backend client's virtual-currency calls: the balances, adding and subtracting. Client calls
// in the logged-in player's name. Each call completes exactly once, on the main loop.

#include "App/Services/Server/Playfab/IGetCurrencyService.h"
#include "App/Services/Server/Playfab/IGrantCurrencyService.h"
#include "App/Services/Server/Playfab/IRemoveCurrencyService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabCurrencyService final : public IGetCurrencyService,
                                     public IGrantCurrencyService,
                                     public IRemoveCurrencyService {
public:
    using Interfaces =
        SystemUtilities::InterfaceList<IGetCurrencyService, IRemoveCurrencyService, IGrantCurrencyService>;

    // The backend's refusal code for a subtraction beyond the balance, passed on as the result's code.
    static constexpr const char* Insufficientfunds = "InsufficientFunds";

    PlayFabCurrencyService(Domain::Services::Debug::IDebugService& debugService,
                           platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<std::map<std::string, std::int32_t>> GetUserCurrency(std::string userId) override;
    platform::async::Task<CurrencyResult> TryAddCurrency(std::string currency, int amount,
                                                         std::string requestId = {}) override;
    platform::async::Task<CurrencyResult> TryRemoveCurrency(std::string currency, int amount,
                                                            std::string requestId = {}) override;

private:
    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabCurrencyService> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;
};

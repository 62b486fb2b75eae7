#pragma once

// ICurrencyGateway over the backend's currency services (bound under Currency 21).

#include "App/Services/Server/Gateway/ICurrencyGateway.h"
#include "App/Services/Server/Playfab/IGetCurrencyService.h"
#include "App/Services/Server/Playfab/IGrantCurrencyService.h"
#include "App/Services/Server/Playfab/IRemoveCurrencyService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

class PlayFabCurrencyGateway final : public ICurrencyGateway {
public:
    PlayFabCurrencyGateway(Playfab::IGetCurrencyService& getCurrencyService,
                           Playfab::IRemoveCurrencyService& removeCurrencyService,
                           Playfab::IGrantCurrencyService& grantCurrencyService)
        : _getCurrencyService(getCurrencyService),
          _removeCurrencyService(removeCurrencyService),
          _grantCurrencyService(grantCurrencyService) {}

    platform::async::Task<std::vector<CurrencyData>> GetUserCurrency(std::string userId) override;
    platform::async::Task<CurrencyData> AddCurrencyToUser(std::string currencyId, int amount,
                                                          std::string requestId = {}) override;
    platform::async::Task<std::pair<bool, std::optional<CurrencyData>>> RemoveCurrencyFromUser(
        std::string currencyId, int amount, std::string requestId = {}) override;

private:
    Playfab::IGetCurrencyService& _getCurrencyService;
    Playfab::IRemoveCurrencyService& _removeCurrencyService;
    Playfab::IGrantCurrencyService& _grantCurrencyService;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::PlayFabCurrencyGateway> {
    using Args = platform::di::Args<Corvel::App::Services::Server::Playfab::IGetCurrencyService,
                                    Corvel::App::Services::Server::Playfab::IRemoveCurrencyService,
                                    Corvel::App::Services::Server::Playfab::IGrantCurrencyService>;
};

#pragma once

// The wallet (ICurrencyDataAccess and IPreLoaderService under Currency 21): every balance of the
// player, read from the backend at start-up and cached for the running application.

#include <vector>

#include "App/Services/Server/Gateway/ICurrencyGateway.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

// Every change goes to the backend; the cached balance becomes the balance the backend answers
// (never a local sum), and UpdateCurrency is dispatched: after every successful addition, and after
// every subtraction attempt, refused or not. The repository does not compare balances with amounts
// itself: the backend refuses an overdraft, and the callers check the cached balance first.
// Overlapping changes are not ordered: each applies its own answer when it arrives. Main thread
// only.
class CurrencyRepository final : public Domain::DataAccess::ICurrencyDataAccess,
                                 public Domain::Services::PreLoader::IPreLoaderService {
public:
    using Interfaces = SystemUtilities::InterfaceList<Domain::DataAccess::ICurrencyDataAccess,
                                                      Domain::Services::PreLoader::IPreLoaderService>;

    CurrencyRepository(Domain::DataAccess::IUserDataAccess& userDataAccess,
                       Services::Server::Gateway::ICurrencyGateway& currencyGateway,
                       Domain::Services::Debug::IDebugService& debugService,
                       Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService)
        : _userDataAccess(userDataAccess),
          _currencyGateway(currencyGateway),
          _debugService(debugService),
          _eventDispatcherService(eventDispatcherService) {}

    const std::vector<Entities::Currency>& GetAllCurrencies() const override { return _currencies; }
    void SetDefaultCurrency(const std::string& code) override;
    std::string GetDefaultCurrency() const override;
    std::optional<Entities::Currency> GetCurrency(Shared::CurrencyName currencyName) const override;
    // Without a request id, a subtraction that got no answer answers false and an addition faults.
    platform::async::Task<> AddCurrency(Shared::CurrencyName currencyName, int amount) override;
    platform::async::Task<bool> RemoveCurrency(Entities::Currency currency, int amount) override;
    // The changes with a request id fault with BackendNoAnswer when no answer came.
    platform::async::Task<> AddCurrencyOnce(Shared::CurrencyName currencyName, int amount,
                                            std::string requestId) override;
    platform::async::Task<bool> RemoveCurrencyOnce(Entities::Currency currency, int amount,
                                                   std::string requestId) override;

    platform::async::Task<> PreLoadData() override;

private:
    Entities::Currency* Find(Shared::CurrencyName name);

    Domain::DataAccess::IUserDataAccess& _userDataAccess;
    Services::Server::Gateway::ICurrencyGateway& _currencyGateway;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;  // held, not used
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    std::vector<Entities::Currency> _currencies;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::CurrencyRepository> {
    using Args = platform::di::Args<Corvel::Domain::DataAccess::IUserDataAccess,
                                    platform::di::Id<Corvel::App::Services::Server::Gateway::ICurrencyGateway,
                                                     Corvel::Shared::InjectionReferences::Currency>,
                                    Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>;
};

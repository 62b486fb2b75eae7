#pragma once

// The purchase port on one strategy. Initialize reads the configuration, starts the strategy (a
// failed start does not fail the task: purchases then answer false) and waits 300 ms of game time
// (the wait follows the time scale).

#include "Domain/DataAccess/IIAPConfigurationDataAccess.h"
#include "Domain/UseCases/IAP/IIAPService.h"
#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "platform/async/Waits.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::IAP {

class IAPService final : public Domain::UseCases::IAP::IIAPService {
public:
    IAPService(IIAPStrategy& iapStrategy,
               Domain::DataAccess::IIAPConfigurationDataAccess& iapConfigurationDataAccess)
        : _iapStrategy(iapStrategy), _iapConfigurationDataAccess(iapConfigurationDataAccess) {}

    platform::async::Task<> Initialize() override {
        const Entities::IAP::IAPConfiguration configuration =
            co_await _iapConfigurationDataAccess.GetConfiguration();
        co_await _iapStrategy.Init(configuration);
        co_await platform::async::DelayGame(300);
    }
    platform::async::Task<bool> PurchaseProduct(std::string productId) override {
        return _iapStrategy.Purchase(std::move(productId));
    }
    void RestorePurchases() override { _iapStrategy.Restore().Forget(); }

private:
    IIAPStrategy& _iapStrategy;
    Domain::DataAccess::IIAPConfigurationDataAccess& _iapConfigurationDataAccess;
};

}  // namespace Corvel::InterfacesAdapters::IAP

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::IAP::IAPService> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::IAP::IIAPStrategy,
                                    Corvel::Domain::DataAccess::IIAPConfigurationDataAccess>;
};

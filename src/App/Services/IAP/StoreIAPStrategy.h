#pragma once

// The purchase strategy the application binds, on the process's StoreIAPManager.

#include <string>

#include "App/Services/IAP/StoreIAPManager.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Host/ITimeScale.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/IAP/IPurchaseFulfillment.h"
#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::IAP {

// Every purchase the store hands over, in flight or not (handed over again at start, a deferred
// payment settling), is fulfilled through IPurchaseFulfillment and confirmed to the store only when
// that succeeded; otherwise it stays pending and comes back at the next start.
// A processed purchase sends the purchase analytics event (currency, price, store id, "IAP", the
// receipt's "json" and "signature"); the receipt and signature are never logged. A receipt that
// cannot be read still answers the purchase (true), without the event.
// Main thread only.
class StoreIAPStrategy final : public InterfacesAdapters::IAP::IIAPStrategy {
public:
    StoreIAPStrategy(Domain::Services::Debug::IDebugService& debugService,
                     Domain::UseCases::Analytics::IAnalyticsService& analyticsService,
                     Domain::Services::Serializer::ISerializer& serializer,
                     Domain::UseCases::IAP::IPurchaseFulfillment& fulfillment,
                     Domain::Services::Host::ITimeScale& timeScale)
        : _debugService(debugService),
          _analyticsService(analyticsService),
          _serializer(serializer),
          _fulfillment(fulfillment),
          _timeScale(timeScale) {}

    // Subscribes to the manager (initialisation, processed and failed purchases) and starts it; answers
    // the state reached. A second Init logs "IAP is already initializing!" and subscribes once more.
    platform::async::Task<Domain::UseCases::IAP::IAPState> Init(
        Entities::IAP::IAPConfiguration configuration) override;
    // Pauses the game until the store answers; answers its outcome.
    platform::async::Task<bool> Restore() override;
    std::string GetPrice(const std::string& productId) override;
    std::string GetCurrencyCode() override { return _currencyCode; }
    // Pauses the game (time scale 0) while the store's dialog is up; the close step sets the time scale
    // back to 1 whatever the outcome. Answers true once the store processed the purchase and its goods
    // are granted, false when it failed, was refused or the goods could not be granted. Before a
    // successful start-up it answers false at once. One purchase at a time: a purchase asked while
    // another is in flight answers false at once and leaves the first one alone; an answer of the store
    // counts only for the product in flight, so a purchase handed over again at start (or a deferred one
    // settling late) never answers someone else's request.
    platform::async::Task<bool> Purchase(std::string productId) override;

    Domain::UseCases::IAP::IAPState State() const { return _state; }

private:
    void OnInitialized(bool success,
                       platform::async::TaskCompletionSource<Domain::UseCases::IAP::IAPState> source);
    void OnPurchaseCompeted(const platform::sdk::Product& product);
    platform::async::Task<> Fulfill(platform::sdk::Product product, bool inFlight);
    void OnPurchaseFailed(const platform::sdk::Product& product);
    void SendPurchaseEvent(const platform::sdk::Product& product);
    bool IsAnswerToPurchaseInFlight(const platform::sdk::Product& product) const;

    Domain::UseCases::IAP::IAPState _state = Domain::UseCases::IAP::IAPState::PendingInitialize;
    Domain::Services::Debug::IDebugService& _debugService;
    Domain::UseCases::Analytics::IAnalyticsService& _analyticsService;
    Domain::Services::Serializer::ISerializer& _serializer;
    Domain::UseCases::IAP::IPurchaseFulfillment& _fulfillment;
    Domain::Services::Host::ITimeScale& _timeScale;
    platform::async::TaskCompletionSource<bool> _taskCompletionSource;
    bool _isPurchaseInProgress = false;
    std::string _purchaseProductId;  // the product of the purchase in flight
    std::string _currencyCode;
};

}  // namespace Corvel::App::Services::IAP

template <>
struct platform::di::Inject<Corvel::App::Services::IAP::StoreIAPStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService,
                                    Corvel::Domain::UseCases::Analytics::IAnalyticsService,
                                    Corvel::Domain::Services::Serializer::ISerializer,
                                    Corvel::Domain::UseCases::IAP::IPurchaseFulfillment,
                                    Corvel::Domain::Services::Host::ITimeScale>;
};

/*
 * Initialize and the UpdateCurrency signal both lead to Start, which launches a Refresh task and
 * keeps it in _refreshes. Each Refresh waits for GameStatus 1, then reads all balances and passes
 * them to the output boundary.
 */
#include "Domain/UseCases/Currency/CurrencyUseCase.h"

#include <algorithm>

#include "Domain/UseCases/Currency/UpdateCurrency.h"
#include "Shared/GameDefault.h"
#include "platform/async/Waits.h"

namespace Corvel::Domain::UseCases::Currency {

using Services::EventDispatcher::SignalDelegate;

CurrencyUseCase::CurrencyUseCase(DataAccess::ICurrencyDataAccess& currenciesDataAccess,
                                 ICurrencyOutputBoundary& outputBoundary,
                                 Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                                 Services::Host::IUnhandledErrorSink& errorSink)
    : _currenciesDataAccess(currenciesDataAccess),
      _outputBoundary(outputBoundary),
      _eventDispatcherService(eventDispatcherService),
      _errorSink(errorSink) {
    _eventDispatcherService.Subscribe<Currency::UpdateCurrency>(
        SignalDelegate(this, &CurrencyUseCase::UpdateCurrency));
    _subscribed = true;
}

CurrencyUseCase::~CurrencyUseCase() {
    Dispose();
}

void CurrencyUseCase::Dispose() {
    // Lets Dispose be called explicitly and again by the destructor: the second call finds the
    // flag cleared and does not unsubscribe twice.
    if (!_subscribed) return;
    _subscribed = false;
    _eventDispatcherService.Unsubscribe<Currency::UpdateCurrency>(
        SignalDelegate(this, &CurrencyUseCase::UpdateCurrency));
}

void CurrencyUseCase::Initialize() {
    Start();
}

void CurrencyUseCase::UpdateCurrency(const Services::EventDispatcher::ISignal&) {
    Start();
}

void CurrencyUseCase::Start() {
    // Drops finished tasks so the list does not grow with every signal. Pending ones stay:
    // Initialize plus two signals before start-up ends leave three tasks, each of which later
    // shows every balance.
    std::erase_if(_refreshes, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    _refreshes.push_back(Refresh());
}

platform::async::Task<> CurrencyUseCase::Refresh() {
    // Stands outside the try, so cancelling the wait is not reported as a display error.
    co_await platform::async::WaitUntil([] { return Shared::GameDefault::GameStatus == 1; });
    try {
        // Read after the wait, so the amounts are those held once the game is ready, not those at
        // the time of the signal.
        const std::vector<Entities::Currency> currencies = _currenciesDataAccess.GetAllCurrencies();
        for (const Entities::Currency& c : currencies)
            _outputBoundary.UpdateCurrency(c.Id, c.Amount);
    } catch (...) {
        // An error ends this refresh only (the next signal starts a new one); it is reported.
        _errorSink.ReportUnhandled(std::current_exception(), "currency display");
    }
}

}  // namespace Corvel::Domain::UseCases::Currency

#pragma once

// Keeps the on-screen wallet in step: at its start and on every UpdateCurrency signal it waits
// (once a frame) for the start-up to have finished, then hands every balance, in the wallet's
// order, to the output port. Refreshes are not merged. Bound per scene; Dispose withdraws the
// signal handler. Main thread only.

#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/UseCases/Currency/ICurrencyOutputBoundary.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Currency {

class CurrencyUseCase final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    CurrencyUseCase(DataAccess::ICurrencyDataAccess& currenciesDataAccess,
                    ICurrencyOutputBoundary& outputBoundary,
                    Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                    Services::Host::IUnhandledErrorSink& errorSink);
    ~CurrencyUseCase() override;

    void Initialize() override;
    void UpdateCurrency(const Services::EventDispatcher::ISignal& signal);
    void Dispose() override;

private:
    platform::async::Task<> Refresh();
    void Start();

    DataAccess::ICurrencyDataAccess& _currenciesDataAccess;
    ICurrencyOutputBoundary& _outputBoundary;
    Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Services::Host::IUnhandledErrorSink& _errorSink;
    bool _subscribed = false;
    std::vector<platform::async::Task<>> _refreshes;  // stop with this object
};

}  // namespace Corvel::Domain::UseCases::Currency

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Currency::CurrencyUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess,
                                                     Corvel::Shared::InjectionReferences::Currency>,
                                    Corvel::Domain::UseCases::Currency::ICurrencyOutputBoundary,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};

/*
 * Awaits the offerwall configuration and moves it into the service's Init; an error from either
 * step ends in the sink.
 */
#include "Domain/UseCases/OfferWalls/InitOfferWallServiceUseCase.h"

#include <exception>

#include "platform/async/OperationCanceledException.h"

namespace Corvel::Domain::UseCases::OfferWalls {

platform::async::Task<> InitOfferWallServiceUseCase::Run() {
    try {
        Entities::OfferWalls::OfferwallConfiguration config =
            co_await _offerWallConfigurationDataAccess.GetConfiguration();
        _offerWallService.Init(std::move(config));
    } catch (const platform::async::OperationCanceledException&) {
        // Cancellation passes on unreported; the catch-all below would otherwise take it.
        throw;
    } catch (...) {
        _errorSink.ReportUnhandled(std::current_exception(), "offerwall start");
    }
}

}  // namespace Corvel::Domain::UseCases::OfferWalls

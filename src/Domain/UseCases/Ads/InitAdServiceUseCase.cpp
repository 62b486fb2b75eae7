/*
 * Awaits the stored advertisement configuration and passes it to the service's Init, so a failed
 * read leaves Init uncalled.
 */
#include "Domain/UseCases/Ads/InitAdServiceUseCase.h"

#include <exception>

#include "platform/async/OperationCanceledException.h"

namespace Corvel::Domain::UseCases::Ads {

platform::async::Task<> InitAdServiceUseCase::Run() {
    try {
        Entities::Ads::AdConfiguration config = co_await _adConfigurationDataAccess.GetConfiguration();
        _adService.Init(std::move(config));
    } catch (const platform::async::OperationCanceledException&) {
        // Cancellation leaves the task as cancellation; the handler below would otherwise report
        // it as a failed start.
        throw;
    } catch (...) {
        _errorSink.ReportUnhandled(std::current_exception(), "advertisements start");
    }
}

}  // namespace Corvel::Domain::UseCases::Ads

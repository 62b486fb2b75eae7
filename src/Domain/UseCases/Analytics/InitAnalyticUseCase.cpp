/*
 * Awaits the analytics configuration, initialises the service with it, and reports any failure
 * other than cancellation.
 */
#include "Domain/UseCases/Analytics/InitAnalyticUseCase.h"

#include <exception>

#include "platform/async/OperationCanceledException.h"

namespace Corvel::Domain::UseCases::Analytics {

platform::async::Task<> InitAnalyticUseCase::Run() {
    try {
        const Entities::Analytics::AnalyticsConfiguration config =
            co_await _analyticConfigurationDataAccess.GetConfiguration();
        _analyticService.Init(config);
    } catch (const platform::async::OperationCanceledException&) {
        // Cancellation passes on unreported, which works only while this handler stands before the
        // catch-all.
        throw;
    } catch (...) {
        _errorSink.ReportUnhandled(std::current_exception(), "analytics start");
    }
}

}  // namespace Corvel::Domain::UseCases::Analytics

/*
 * Awaits the configuration and moves it into the service's Init, sending a failure of either step
 * to the error sink.
 */
#include "Domain/UseCases/PushNotifications/InitPushNotificationsServiceUseCase.h"

#include <exception>

#include "platform/async/OperationCanceledException.h"

namespace Corvel::Domain::UseCases::PushNotifications {

platform::async::Task<> InitPushNotificationsServiceUseCase::Run() {
    try {
        Entities::PushNotifications::NotificationConfiguration configuration =
            co_await _notificationConfigurationDataAccess.GetConfiguration();
        _notificationService.Init(std::move(configuration));
    } catch (const platform::async::OperationCanceledException&) {
        // Caught before the catch-all so that a cancelled start is passed on and not reported as
        // an error.
        throw;
    } catch (...) {
        _errorSink.ReportUnhandled(std::current_exception(), "notifications start");
    }
}

}  // namespace Corvel::Domain::UseCases::PushNotifications

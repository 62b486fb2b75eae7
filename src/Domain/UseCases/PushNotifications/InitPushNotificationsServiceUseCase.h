#pragma once

// The notifications' start step: reads the reminder's configuration and hands it to the service.
// Runs once when the application container is complete; nobody awaits it (an error goes to the
// loop's unhandled-error report and nothing retries it).

#include "Domain/DataAccess/INotificationConfigurationDataAccess.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "platform/async/Task.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::PushNotifications {

class InitPushNotificationsServiceUseCase final : public platform::di::IInitializable {
public:
    InitPushNotificationsServiceUseCase(
        INotificationService& notificationService,
        DataAccess::INotificationConfigurationDataAccess& notificationConfigurationDataAccess,
        Services::Host::IUnhandledErrorSink& errorSink)
        : _notificationService(notificationService),
          _notificationConfigurationDataAccess(notificationConfigurationDataAccess),
          _errorSink(errorSink) {}

    void Initialize() override { _run = Run(); }

private:
    platform::async::Task<> Run();

    INotificationService& _notificationService;
    DataAccess::INotificationConfigurationDataAccess& _notificationConfigurationDataAccess;
    Services::Host::IUnhandledErrorSink& _errorSink;
    platform::async::Task<> _run;
};

}  // namespace Corvel::Domain::UseCases::PushNotifications

template <>
struct platform::di::Inject<
    Corvel::Domain::UseCases::PushNotifications::InitPushNotificationsServiceUseCase> {
    using Args = platform::di::Args<Corvel::Domain::UseCases::PushNotifications::INotificationService,
                                    Corvel::Domain::DataAccess::INotificationConfigurationDataAccess,
                                    Corvel::Domain::Services::Host::IUnhandledErrorSink>;
};

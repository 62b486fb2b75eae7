#pragma once

// INotificationConfigurationDataAccess over the configuration asset the installers hand over: after a 10 ms
// wait (real time) every call builds a new record from the asset's title, message, icons and fire time.
// Nothing is cached; nothing fails. Main thread only.

#include "App/Services/PushNotifications/NotificationConfigurationObject.h"
#include "Domain/DataAccess/INotificationConfigurationDataAccess.h"
#include "platform/di/Inject.h"

namespace Corvel::App::DataAccess {

class NotificationConfigurationProvider final
    : public Domain::DataAccess::INotificationConfigurationDataAccess {
public:
    explicit NotificationConfigurationProvider(
        Services::PushNotifications::NotificationConfigurationObject& configuration)
        : _configuration(configuration) {}

    platform::async::Task<Entities::PushNotifications::NotificationConfiguration> GetConfiguration() override;

private:
    Services::PushNotifications::NotificationConfigurationObject& _configuration;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::NotificationConfigurationProvider> {
    using Args =
        platform::di::Args<Corvel::App::Services::PushNotifications::NotificationConfigurationObject>;
};

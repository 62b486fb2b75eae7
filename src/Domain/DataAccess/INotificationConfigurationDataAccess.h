#pragma once

// The settings of the reminder notification, copied from its configuration asset. Each call waits 10 ms (real
// time) and builds a new record from the asset's current values; nothing is cached and nothing fails. Main
// thread only.

#include "Entities/PushNotifications/NotificationConfiguration.h"
#include "platform/async/Task.h"

namespace Corvel::Domain::DataAccess {

class INotificationConfigurationDataAccess {
public:
    virtual ~INotificationConfigurationDataAccess() = default;

    virtual platform::async::Task<Entities::PushNotifications::NotificationConfiguration>
    GetConfiguration() = 0;
};

}  // namespace Corvel::Domain::DataAccess

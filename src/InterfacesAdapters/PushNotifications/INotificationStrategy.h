#pragma once

// One device notification service behind the notification port. Both operations return at once.
// Main thread only.

#include "Entities/PushNotifications/NotificationConfiguration.h"

namespace Corvel::InterfacesAdapters::PushNotifications {

class INotificationStrategy {
public:
    virtual ~INotificationStrategy() = default;

    virtual void Init(Entities::PushNotifications::NotificationConfiguration configuration) = 0;
    virtual void CreateNotification() = 0;
};

}  // namespace Corvel::InterfacesAdapters::PushNotifications

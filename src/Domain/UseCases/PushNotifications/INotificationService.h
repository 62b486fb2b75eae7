#pragma once

// The local-notification port: Init hands over the configured reminder; CreateNotification asks
// for one reminder to be scheduled and returns at once (nothing is reported back). Main thread only.

#include "Entities/PushNotifications/NotificationConfiguration.h"

namespace Corvel::Domain::UseCases::PushNotifications {

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Init(Entities::PushNotifications::NotificationConfiguration configuration) = 0;
    virtual void CreateNotification() = 0;
};

}  // namespace Corvel::Domain::UseCases::PushNotifications

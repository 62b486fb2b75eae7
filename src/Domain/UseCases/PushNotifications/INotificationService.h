#pragma once

// The local-notification port: Init registers the notification channel and prepares the reminder
// from its configuration; CreateNotification asks for the reminder to be scheduled (after the
// player's permission) and returns at once, reporting nothing back. Main thread only.

#include "Entities/PushNotifications/NotificationConfiguration.h"

namespace Corvel::Domain::UseCases::PushNotifications {

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Init(Entities::PushNotifications::NotificationConfiguration configuration) = 0;
    virtual void CreateNotification() = 0;
};

}  // namespace Corvel::Domain::UseCases::PushNotifications

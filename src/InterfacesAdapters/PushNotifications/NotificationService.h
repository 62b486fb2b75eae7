/*
 * Forwards the notification port's calls to whichever strategy was injected, adding no state or
 * checks of its own.
 */
#pragma once

// The notification port on one strategy: both operations pass straight through.

#include <utility>

#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "InterfacesAdapters/PushNotifications/INotificationStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::PushNotifications {

// Callers depend on the port, so a different strategy can be bound without changing them.
class NotificationService final : public Domain::UseCases::PushNotifications::INotificationService {
public:
    explicit NotificationService(INotificationStrategy& notificationStrategy)
        : _notificationStrategy(notificationStrategy) {}

    void Init(Entities::PushNotifications::NotificationConfiguration configuration) override {
        // The configuration was taken by value, so it can be moved on.
        _notificationStrategy.Init(std::move(configuration));
    }
    void CreateNotification() override { _notificationStrategy.CreateNotification(); }

private:
    // Not owned; the strategy must outlive this service.
    INotificationStrategy& _notificationStrategy;
};

}  // namespace Corvel::InterfacesAdapters::PushNotifications

// Names the strategy interface, so the container needs a binding for it.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::PushNotifications::NotificationService> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::PushNotifications::INotificationStrategy>;
};

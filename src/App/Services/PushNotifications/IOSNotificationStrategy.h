#pragma once

// The twin for the other mobile platform: registers nothing and schedules nothing; a reminder
// request ends at once. Bound nowhere.

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/PushNotifications/INotificationStrategy.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::PushNotifications {

class IOSNotificationStrategy final : public InterfacesAdapters::PushNotifications::INotificationStrategy {
public:
    explicit IOSNotificationStrategy(Domain::Services::Debug::IDebugService& debugService)
        : _debugService(debugService) {}

    void Init(Entities::PushNotifications::NotificationConfiguration) override {}
    void CreateNotification() override { RequestNotificationPermission(); }
    void SendNotification() {}

private:
    void RequestNotificationPermission() {}

    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;  // received, nothing to log
};

}  // namespace Corvel::App::Services::PushNotifications

template <>
struct platform::di::Inject<Corvel::App::Services::PushNotifications::IOSNotificationStrategy> {
    using Args = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};

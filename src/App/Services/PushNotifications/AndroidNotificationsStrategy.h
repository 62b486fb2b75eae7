#pragma once

// The notification strategy the application binds, on the device's local-notification service.

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/PushNotifications/INotificationStrategy.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/sdk/NotificationCenter.h"

namespace platform::engine {
class EngineLog;
}
namespace platform::loop {
class ICalendarClock;
}

namespace Corvel::App::Services::PushNotifications {

// Main thread only; permission waits stop with this object.
class AndroidNotificationsStrategy final
    : public InterfacesAdapters::PushNotifications::INotificationStrategy {
public:
    static constexpr const char* ChannelGroupId = "Main";
    static constexpr const char* ChannelGroupName = "Main notifications";
    static constexpr const char* ChannelId = "0";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr int ChannelImportance = 3;
    static constexpr const char* ChannelDescription = "Daily Reward Notifications";

    AndroidNotificationsStrategy(Domain::Services::Debug::IDebugService& debugService,
                                 platform::sdk::NotificationCenter& notifications,
                                 platform::loop::ICalendarClock& clock,
                                 platform::engine::EngineLog& engineLog)
        : _debugService(debugService), _notifications(notifications), _clock(clock), _engineLog(engineLog) {}

    // Registers the channel group "Main" and the channel "0" ("Default Channel", the default importance
    // 3, "Daily Reward Notifications") and prepares the reminder: the configured title, text and icons,
    // due the configured number of days (FireTime.day; the other fields of FireTime are not read) after
    // the moment of Init. The fire time is fixed then, not recomputed later. A day count that leaves the
    // calendar throws std::out_of_range and changes nothing.
    void Init(Entities::PushNotifications::NotificationConfiguration configuration) override;
    // Asks the player's permission (a new request each time) and returns at once; the request is looked
    // at once a frame while it is pending; allowed schedules one more copy of the prepared reminder on
    // channel "0", any refusal writes "Permission denied" to the engine log. A reminder asked for before
    // Init is scheduled with the empty preparation.
    void CreateNotification() override;
    void RequestNotificationPermission();
    void SendNotification();

    // The prepared reminder (empty until Init).
    const platform::sdk::LocalNotification& Prepared() const { return notification; }

private:
    platform::async::Task<> AwaitPermission();

    Domain::Services::Debug::IDebugService& _debugService;
    platform::sdk::NotificationCenter& _notifications;
    platform::loop::ICalendarClock& _clock;
    platform::engine::EngineLog& _engineLog;
    platform::sdk::LocalNotification notification;
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::App::Services::PushNotifications

template <>
struct platform::di::Inject<Corvel::App::Services::PushNotifications::AndroidNotificationsStrategy> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::sdk::NotificationCenter,
                           platform::loop::ICalendarClock, platform::engine::EngineLog>;
};

/*
 * Prepares one local notification and schedules it once permission has been given. Init fills the
 * notification member; CreateNotification starts a coroutine that waits for the permission answer
 * and then sends that member. Init therefore has to come first, and the fire time counts from the
 * moment Init ran, not from the moment of permission.
 */
#include "App/Services/PushNotifications/AndroidNotificationsStrategy.h"

#include <memory>
#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/EngineLog.h"
#include "platform/loop/CalendarClock.h"

namespace Corvel::App::Services::PushNotifications {

void AndroidNotificationsStrategy::Init(
    Entities::PushNotifications::NotificationConfiguration configuration) {
    // First what can fail (a day count beyond the calendar throws), so a bad configuration
    // changes nothing.
    const platform::loop::DateTime fireTime = _clock.Now().AddDays(configuration.FireTime.day);

    // The group goes first because the channel registered next refers to it by ChannelGroupId.
    _notifications.RegisterChannelGroup(
        platform::sdk::NotificationChannelGroup{ChannelGroupId, ChannelGroupName, {}});
    _notifications.RegisterChannel(platform::sdk::NotificationChannel{
        ChannelId, ChannelName, ChannelImportance, ChannelDescription, ChannelGroupId});

    // Starting from a fresh value keeps fields not set below from carrying over from an earlier
    // Init.
    notification = platform::sdk::LocalNotification{};
    notification.Title = configuration.Title;
    notification.Text = configuration.Message;
    notification.SmallIcon = configuration.SmallIcon;
    notification.LargeIcon = configuration.LargeIcon;
    // The configured day is an offset, not a day of the month: with 3, an Init at 14:30 on the
    // 10th gives 14:30 on the 13th.
    notification.FireTime = fireTime;

    const platform::loop::DateTime& at = notification.FireTime;
    _debugService.Log("Notification setup: " + notification.Title + " - " + notification.Text + " - " +
                      std::to_string(at.Day()) + " - " + std::to_string(at.Month()) + " - " +
                      std::to_string(at.Year()) + " - " + std::to_string(at.Hour()) + " - " +
                      std::to_string(at.Minute()) + " - " + std::to_string(at.Second()) + " - " +
                      std::to_string(at.Millisecond()) + " - " + notification.SmallIcon + " - " +
                      notification.LargeIcon + " - " + at.ToString());
}

void AndroidNotificationsStrategy::CreateNotification() {
    RequestNotificationPermission();
}

void AndroidNotificationsStrategy::RequestNotificationPermission() {
    // The caller gets no result from this; a refusal shows only in the engine log.
    _routines.Start(AwaitPermission());
}

platform::async::Task<> AndroidNotificationsStrategy::AwaitPermission() {
    std::shared_ptr<const platform::sdk::PermissionRequest> request = _notifications.RequestPermission();
    // The status is polled once a frame while the shared pointer keeps the request alive. An
    // answer that is already there skips the loop.
    while (request->Status() == platform::sdk::PermissionStatus::Pending)
        co_await platform::async::NextFrame();
    if (request->Status() == platform::sdk::PermissionStatus::Allowed)
        SendNotification();
    else
        _engineLog.Log("Permission denied");
}

void AndroidNotificationsStrategy::SendNotification() {
    // Sends the member as it stands now, so an Init that ran during the permission wait changes
    // what goes out.
    _notifications.SendNotification(notification, ChannelId);
    _debugService.Log("Notification scheduled: " + notification.Title + " - " + notification.Text);
}

}  // namespace Corvel::App::Services::PushNotifications

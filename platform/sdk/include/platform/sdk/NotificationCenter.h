#pragma once

// Stand-in for the device's local-notification service: channel groups, channels, the
// notification permission and scheduled notifications.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/NotificationError.h"
#include "platform/sdk/OutcomeScript.h"
#include "platform/sdk/PermissionRequest.h"

namespace platform::sdk {

struct NotificationChannelGroup {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    int Importance = 3;  // the service's default importance
    std::string Description;
    std::string Group;  // a registered group id, or empty for none
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    loop::DateTime FireTime;  // local time
};

struct ScheduledNotification {
    int Id = 0;  // from 1, in scheduling order
    std::string Channel;
    LocalNotification Notification;
};

struct NotificationSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h; the call "permission").
    // Throws SdkSettingsError for an unreadable file or a bad value.
    static NotificationSettings Load(const std::string& path);
    static NotificationSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// Loop thread only; once the loop is gone nothing more is delivered. Calls are recorded in order
// ("Notifications.<Call>(<arguments>)").
class NotificationCenter {
public:
    NotificationCenter(loop::MainLoop& loop, NotificationSettings settings = {});
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Registering an id again replaces the earlier registration.
    //
    // An empty id, a channel naming an unregistered group, or a notification on an
    // unregistered channel throws NotificationError; nothing is changed then.
    void RegisterChannelGroup(const NotificationChannelGroup& group);
    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannelGroup>& ChannelGroups() const { return _groups; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }

    // A new request each call; the player is asked again every time.
    //
    // Hands back a request whose status is Pending until the answer comes through
    // the loop, after the delivery timing ("permission" in the script: Success: Allowed; Cancel:
    // Denied; Failure: Denied, or DeniedDontAskAgain when the code is 1; Never: Pending for ever).
    std::shared_ptr<const PermissionRequest> RequestPermission();

    // Answers the notification's id.
    //
    // Scheduling and cancelling take effect at once and answer synchronously, as the service does.
    int SendNotification(const LocalNotification& notification, const std::string& channelId);
    // An unknown id changes nothing; answers whether one was cancelled.
    bool CancelNotification(int id);
    void CancelAllNotifications();
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }

    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }

private:
    NotificationSettings _settings;
    CallbackQueue _queue;
    CallLog _calls;
    std::vector<NotificationChannelGroup> _groups;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
};

}  // namespace platform::sdk

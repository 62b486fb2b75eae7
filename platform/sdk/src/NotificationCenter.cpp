#include "platform/sdk/NotificationCenter.h"

#include <algorithm>
#include <cstdio>

#include "SettingsReader.h"

namespace platform::sdk {

const char* StatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Pending:
            return "Pending";
        case PermissionStatus::Allowed:
            return "Allowed";
        case PermissionStatus::Denied:
            return "Denied";
        case PermissionStatus::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
    }
    return "Pending";
}

namespace {

NotificationSettings Read(const detail::SettingsReader& reader) {
    NotificationSettings settings;
    settings.Delivery = reader.Delivery();
    settings.Outcomes = reader.Outcomes({"permission"});
    return settings;
}

std::string TimeText(const loop::DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

}  // namespace

NotificationSettings NotificationSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

NotificationSettings NotificationSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

NotificationCenter::NotificationCenter(loop::MainLoop& loop, NotificationSettings settings)
    : _settings(std::move(settings)), _queue(loop) {}

void NotificationCenter::RegisterChannelGroup(const NotificationChannelGroup& group) {
    _calls.Record("Notifications.RegisterChannelGroup",
                  "id=" + Quote(group.Id) + ", name=" + Quote(group.Name));
    if (group.Id.empty()) throw NotificationError("a notification channel group needs an id");
    auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.Id == group.Id; });
    if (it != _groups.end()) {
        *it = group;
    } else {
        _groups.push_back(group);
    }
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    _calls.Record("Notifications.RegisterChannel",
                  "id=" + Quote(channel.Id) + ", name=" + Quote(channel.Name) +
                      ", importance=" + std::to_string(channel.Importance) +
                      ", description=" + Quote(channel.Description) + ", group=" + Quote(channel.Group));
    if (channel.Id.empty()) throw NotificationError("a notification channel needs an id");
    if (!channel.Group.empty() &&
        std::none_of(_groups.begin(), _groups.end(), [&](const auto& g) { return g.Id == channel.Group; })) {
        throw NotificationError("the notification channel " + channel.Id + " names the unregistered group " +
                                channel.Group);
    }
    auto it =
        std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (it != _channels.end()) {
        *it = channel;
    } else {
        _channels.push_back(channel);
    }
}

std::shared_ptr<const PermissionRequest> NotificationCenter::RequestPermission() {
    _calls.Record("Notifications.RequestPermission");
    auto request = std::make_shared<PermissionRequest>();
    const Outcome outcome = _settings.Outcomes.Next("permission");
    if (outcome.Kind != OutcomeKind::Never) {
        PermissionStatus answer = PermissionStatus::Allowed;
        if (outcome.Kind == OutcomeKind::Cancel) answer = PermissionStatus::Denied;
        if (outcome.Kind == OutcomeKind::Failure) {
            answer = outcome.Code == 1 ? PermissionStatus::DeniedDontAskAgain : PermissionStatus::Denied;
        }
        _queue.Schedule(_settings.Delivery, [request, answer] { request->_status = answer; });
    }
    return request;
}

int NotificationCenter::SendNotification(const LocalNotification& notification,
                                         const std::string& channelId) {
    _calls.Record("Notifications.SendNotification",
                  "title=" + Quote(notification.Title) + ", text=" + Quote(notification.Text) +
                      ", fireTime=" + TimeText(notification.FireTime) + ", channel=" + Quote(channelId));
    if (std::none_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == channelId; })) {
        throw NotificationError("no notification channel is registered under the id " + channelId);
    }
    const int id = _nextId++;
    _scheduled.push_back(ScheduledNotification{id, channelId, notification});
    return id;
}

bool NotificationCenter::CancelNotification(int id) {
    _calls.Record("Notifications.CancelNotification", std::to_string(id));
    auto it = std::find_if(_scheduled.begin(), _scheduled.end(), [&](const auto& n) { return n.Id == id; });
    if (it == _scheduled.end()) return false;
    _scheduled.erase(it);
    return true;
}

void NotificationCenter::CancelAllNotifications() {
    _calls.Record("Notifications.CancelAllNotifications");
    _scheduled.clear();
}

}  // namespace platform::sdk

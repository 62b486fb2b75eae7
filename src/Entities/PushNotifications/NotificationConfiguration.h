/*
 * Holds the texts, icon strings and fire time of one notification as plain data and describes both
 * types to the JSON layer. The configuration contains the moment by value, so copying a
 * configuration copies its fire time too. The moment is described by plain fields, the
 * configuration by read-only properties and a build by constructor. No value is checked here, so a
 * usable date is up to the code that fills it.
 */
#pragma once

// The notification service's configuration, copied whole from its configuration asset.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Entities::PushNotifications {

// A moment as six numbers; a value: equal when every member is equal.
struct NotificationDateTime {
    // All parts start at 0, and month 0 or day 0 names no calendar date, so a default moment has
    // to be filled before it is read as one.
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Nothing normalizes the numbers: 24:00:00 and 00:00:00 of the following day compare unequal.
    bool operator==(const NotificationDateTime&) const = default;
};

class NotificationConfiguration {
public:
    std::string Title;
    std::string Message;
    std::string SmallIcon;
    std::string LargeIcon;
    NotificationDateTime FireTime;

    NotificationConfiguration() = default;
    // The four leading strings are adjacent, so swapped arguments still compile.
    NotificationConfiguration(std::string title, std::string message, std::string smallIcon,
                              std::string largeIcon, NotificationDateTime fireTime)
        : Title(std::move(title)),
          Message(std::move(message)),
          SmallIcon(std::move(smallIcon)),
          LargeIcon(std::move(largeIcon)),
          FireTime(fireTime) {}
};

}  // namespace Corvel::Entities::PushNotifications

// Stands outside Corvel because a specialization has to be declared in a namespace enclosing
// platform::json.
template <>
constexpr auto platform::json::Describe<Corvel::Entities::PushNotifications::NotificationDateTime>() {
    return platform::json::Record(
        "NotificationDateTime",
        platform::json::Field("year", &Corvel::Entities::PushNotifications::NotificationDateTime::year),
        platform::json::Field("month", &Corvel::Entities::PushNotifications::NotificationDateTime::month),
        platform::json::Field("day", &Corvel::Entities::PushNotifications::NotificationDateTime::day),
        platform::json::Field("hour", &Corvel::Entities::PushNotifications::NotificationDateTime::hour),
        platform::json::Field("minute", &Corvel::Entities::PushNotifications::NotificationDateTime::minute),
        platform::json::Field("second", &Corvel::Entities::PushNotifications::NotificationDateTime::second));
}

template <>
constexpr auto platform::json::Describe<Corvel::Entities::PushNotifications::NotificationConfiguration>() {
    return platform::json::Record(
               "NotificationConfiguration",
               platform::json::ReadOnlyProperty(
                   "Title", &Corvel::Entities::PushNotifications::NotificationConfiguration::Title),
               platform::json::ReadOnlyProperty(
                   "Message", &Corvel::Entities::PushNotifications::NotificationConfiguration::Message),
               platform::json::ReadOnlyProperty(
                   "SmallIcon", &Corvel::Entities::PushNotifications::NotificationConfiguration::SmallIcon),
               platform::json::ReadOnlyProperty(
                   "LargeIcon", &Corvel::Entities::PushNotifications::NotificationConfiguration::LargeIcon),
               platform::json::ReadOnlyProperty(
                   "FireTime", &Corvel::Entities::PushNotifications::NotificationConfiguration::FireTime))
        .BuiltByConstructor();
}

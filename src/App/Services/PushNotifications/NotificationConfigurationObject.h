/*
 * Keeps the reminder's settings as public fields that the JSON description at the end binds by
 * name, so stored text can fill the object without a constructor. Readers take the values through
 * getters that copy into a variable they supply.
 */
#pragma once

// The reminder notification's configuration asset (editor-made): texts, icons and the fire time.

#include <string>

#include "Entities/PushNotifications/NotificationConfiguration.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::PushNotifications {

class NotificationConfigurationObject {
public:
    static constexpr const char* PushNotifications = "Corvel/PushNotifications/Configuration";
    static constexpr const char* FileName = "PushNotification-Configuration";

    std::string _title;
    std::string _message;
    std::string _smallIcon;
    std::string _largeIcon;
    Entities::PushNotifications::NotificationDateTime _fireTime;

    // Each getter overwrites the caller's variable with a copy, so a later change to the field
    // does not reach it. A field that was never filled gives an empty string, not an error.
    void GetNotificationTitle(std::string& title) const { title = _title; }
    void GetNotificationMessage(std::string& message) const { message = _message; }
    void GetNotificationSmallIcon(std::string& icon) const { icon = _smallIcon; }
    void GetNotificationLargeIcon(std::string& icon) const { icon = _largeIcon; }
    void GetNotificationFireTime(Entities::PushNotifications::NotificationDateTime& fireTime) const {
        fireTime = _fireTime;
    }
};

}  // namespace Corvel::App::Services::PushNotifications

template <>
constexpr auto
platform::json::Describe<Corvel::App::Services::PushNotifications::NotificationConfigurationObject>() {
    using O = Corvel::App::Services::PushNotifications::NotificationConfigurationObject;
    // The quoted names are the keys in the stored text. A member can be renamed freely while its
    // string stays, but changing a string breaks the match with existing data.
    return platform::json::Record(
        "NotificationConfigurationObject", platform::json::Field("_title", &O::_title),
        platform::json::Field("_message", &O::_message), platform::json::Field("_smallIcon", &O::_smallIcon),
        platform::json::Field("_largeIcon", &O::_largeIcon),
        platform::json::Field("_fireTime", &O::_fireTime));
}

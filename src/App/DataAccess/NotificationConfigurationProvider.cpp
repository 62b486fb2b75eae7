/*
 * Builds the notification record by waiting briefly, copying five values out of the configuration
 * asset and moving the strings into the result.
 */
#include "App/DataAccess/NotificationConfigurationProvider.h"

#include <string>
#include <utility>

#include "platform/async/Waits.h"

namespace Corvel::App::DataAccess {

platform::async::Task<Entities::PushNotifications::NotificationConfiguration>
NotificationConfigurationProvider::GetConfiguration() {
    platform::async::Task<> wait = platform::async::Delay(10);
    // The asset is read only after this suspension, so the provider and the asset must both still
    // be alive when the coroutine resumes.
    co_await std::move(wait);
    std::string title;
    std::string message;
    std::string smallIcon;
    std::string largeIcon;
    Entities::PushNotifications::NotificationDateTime fireTime;
    _configuration.GetNotificationTitle(title);
    _configuration.GetNotificationMessage(message);
    _configuration.GetNotificationSmallIcon(smallIcon);
    _configuration.GetNotificationLargeIcon(largeIcon);
    _configuration.GetNotificationFireTime(fireTime);
    co_return Entities::PushNotifications::NotificationConfiguration(
        std::move(title), std::move(message), std::move(smallIcon), std::move(largeIcon), fireTime);
}

}  // namespace Corvel::App::DataAccess

#pragma once

// Local notifications: the configuration and its provider. (The strategy, the service and its start
// step join with their own classes.)

#include "App/Services/PushNotifications/NotificationConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct NotificationsInstaller {
    NotificationsInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, App::Services::PushNotifications::NotificationConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

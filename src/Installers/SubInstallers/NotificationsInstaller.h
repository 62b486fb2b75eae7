#pragma once

// Local notifications: the configuration, the bound strategy on the device's notification service,
// the service, the configuration provider and the start step. Needs the debug service, the
// calendar clock, the engine log and the notification service stand-in bound before it.

#include "App/Services/PushNotifications/NotificationConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct NotificationsInstaller {
    NotificationsInstaller() = delete;
    static void InstallBindings(
        platform::di::Container& c,
        App::Services::PushNotifications::NotificationConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

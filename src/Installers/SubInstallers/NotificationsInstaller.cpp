#include "Installers/SubInstallers/NotificationsInstaller.h"

#include "App/DataAccess/NotificationConfigurationProvider.h"

namespace Corvel::Root::Installers::SubInstallers {

void NotificationsInstaller::InstallBindings(platform::di::Container& c, App::Services::PushNotifications::NotificationConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<Domain::DataAccess::INotificationConfigurationDataAccess>().To<App::DataAccess::NotificationConfigurationProvider>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

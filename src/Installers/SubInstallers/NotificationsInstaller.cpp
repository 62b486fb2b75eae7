/*
 * Binds local notifications in layers: the configuration and its provider, the Android strategy,
 * the service in front of it, and the use case that initialises the service.
 */
#include "Installers/SubInstallers/NotificationsInstaller.h"

#include "App/DataAccess/NotificationConfigurationProvider.h"
#include "App/Services/PushNotifications/AndroidNotificationsStrategy.h"
#include "Domain/UseCases/PushNotifications/InitPushNotificationsServiceUseCase.h"
#include "InterfacesAdapters/PushNotifications/NotificationService.h"

namespace Corvel::Root::Installers::SubInstallers {

void NotificationsInstaller::InstallBindings(
    platform::di::Container& c,
    App::Services::PushNotifications::NotificationConfigurationObject& configuration) {
    c.BindInstance(configuration);
    // The strategy is the one platform-specific class here; NotificationService is bound on its
    // own, so changing the platform means changing this binding.
    c.Bind<InterfacesAdapters::PushNotifications::INotificationStrategy>()
        .To<App::Services::PushNotifications::AndroidNotificationsStrategy>();
    c.Bind<Domain::UseCases::PushNotifications::INotificationService>()
        .To<InterfacesAdapters::PushNotifications::NotificationService>();
    // The domain gets its settings through this interface and does not name the configuration
    // object's App type.
    c.Bind<Domain::DataAccess::INotificationConfigurationDataAccess>()
        .To<App::DataAccess::NotificationConfigurationProvider>();
    c.BindSelf<Domain::UseCases::PushNotifications::InitPushNotificationsServiceUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

#include "Installers/SubInstallers/AdInstaller.h"

#include "App/DataAccess/AdConfigurationProvider.h"

namespace Corvel::Root::Installers::SubInstallers {

void AdInstaller::InstallBindings(platform::di::Container& c, App::Services::Ads::AdConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<Domain::DataAccess::IAdConfigurationDataAccess>().To<App::DataAccess::AdConfigurationProvider>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

#include "Installers/SubInstallers/OfferWallInstaller.h"

#include "App/DataAccess/OfferWallConfigurationProvider.h"

namespace Corvel::Root::Installers::SubInstallers {

void OfferWallInstaller::InstallBindings(platform::di::Container& c, App::Services::Offerwalls::OfferwallConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<Domain::DataAccess::IOfferWallConfigurationDataAccess>().To<App::DataAccess::OfferWallConfigurationProvider>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

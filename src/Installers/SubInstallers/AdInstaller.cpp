#include "Installers/SubInstallers/AdInstaller.h"

#include "App/DataAccess/AdConfigurationProvider.h"
#include "App/Services/Ads/IronSourceStrategy.h"
#include "Domain/UseCases/Ads/InitAdServiceUseCase.h"
#include "InterfacesAdapters/Ads/AdService.h"

namespace Corvel::Root::Installers::SubInstallers {

void AdInstaller::InstallBindings(platform::di::Container& c, App::Services::Ads::AdConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<InterfacesAdapters::Ads::IAdStrategy>().To<App::Services::Ads::IronSourceStrategy>();
    c.Bind<Domain::UseCases::Ads::IAdService>().To<InterfacesAdapters::Ads::AdService>();
    c.Bind<Domain::DataAccess::IAdConfigurationDataAccess>().To<App::DataAccess::AdConfigurationProvider>();
    c.BindSelf<Domain::UseCases::Ads::InitAdServiceUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

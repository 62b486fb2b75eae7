#include "Installers/SubInstallers/IAPInstaller.h"

#include "App/DataAccess/IAPConfigurationProvider.h"
#include "App/Services/IAP/StoreIAPStrategy.h"
#include "Domain/UseCases/IAP/InitIAPServices.h"
#include "Domain/UseCases/IAP/PurchaseFulfillment.h"
#include "InterfacesAdapters/IAP/IAPService.h"

namespace Corvel::Root::Installers::SubInstallers {

void IAPInstaller::InstallBindings(platform::di::Container& c, App::Services::IAP::IAPConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<Domain::UseCases::IAP::IPurchaseFulfillment>().To<Domain::UseCases::IAP::PurchaseFulfillment>();
    c.Bind<InterfacesAdapters::IAP::IIAPStrategy>().To<App::Services::IAP::StoreIAPStrategy>();
    c.Bind<Domain::UseCases::IAP::IIAPService>().To<InterfacesAdapters::IAP::IAPService>();
    c.Bind<Domain::DataAccess::IIAPConfigurationDataAccess>().To<App::DataAccess::IAPConfigurationProvider>();
    c.BindSelf<Domain::UseCases::IAP::InitIAPServices>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

/*
 * Wires in-app purchases into the container in two groups. The first holds the configuration, the
 * store strategy, the service over it, the fulfilment of a purchase and the initialisation use
 * case. The second holds the view models, presenters and controller of the store window and of the
 * weapon promotion. Both windows are bound under the same show and hide interfaces and differ by
 * id.
 */
#include "Installers/SubInstallers/IAPInstaller.h"

#include "App/DataAccess/IAPConfigurationProvider.h"
#include "App/Services/IAP/StoreIAPStrategy.h"
#include "Domain/UseCases/IAP/InitIAPServices.h"
#include "Domain/UseCases/IAP/PurchaseFulfillment.h"
#include "InterfacesAdapters/IAP/IAPController.h"
#include "InterfacesAdapters/IAP/IAPPresenter.h"
#include "InterfacesAdapters/IAP/IAPService.h"
#include "InterfacesAdapters/IAP/IAPWeaponPresenter.h"
#include "Shared/InjectionReferences.h"
#include "Shared/SystemRandom.h"

namespace Corvel::Root::Installers::SubInstallers {

void IAPInstaller::InstallBindings(platform::di::Container& c,
                                   App::Services::IAP::IAPConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<Domain::UseCases::IAP::IPurchaseFulfillment>().To<Domain::UseCases::IAP::PurchaseFulfillment>();
    // The choice of store is made on this line alone; IAPService is bound separately, so another
    // strategy can be put here without touching the service's binding.
    c.Bind<InterfacesAdapters::IAP::IIAPStrategy>().To<App::Services::IAP::StoreIAPStrategy>();
    c.Bind<Domain::UseCases::IAP::IIAPService>().To<InterfacesAdapters::IAP::IAPService>();
    c.Bind<Domain::DataAccess::IIAPConfigurationDataAccess>().To<App::DataAccess::IAPConfigurationProvider>();
    c.BindSelf<Domain::UseCases::IAP::InitIAPServices>();

    // The store window and the weapon promotion.
    using Domain::Services::WindowService::IHideView;
    using Domain::Services::WindowService::IShowView;
    using Refs = Shared::InjectionReferences;
    namespace iap = InterfacesAdapters::IAP;
    c.Bind<Shared::IRandom>().To<Shared::SystemRandom>();
    c.BindSelf<iap::IAPViewModel>();
    c.BindSelf<iap::IAPWeaponPromotionModel>();
    // The id covers the presenter's own type as well as the two window interfaces, so a request
    // for IAPPresenter needs Refs::IAP too.
    c.Bind<iap::IAPPresenter, IHideView, IShowView>().WithId(Refs::IAP).To<iap::IAPPresenter>();
    c.Bind<iap::IAPWeaponPresenter, IHideView, IShowView>()
        .WithId(Refs::IAPWeaponPromo)
        .To<iap::IAPWeaponPresenter>();
    c.BindSelf<iap::IAPController>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

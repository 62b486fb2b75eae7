/*
 * Wires advertising into the dependency container by binding domain interfaces to the classes that
 * implement them, so use cases can depend on the interfaces alone. The caller supplies the
 * configuration object, which must exist before the call because it is taken by reference. Only
 * bindings are made here; starting the ad service is left to other code.
 */
#include "Installers/SubInstallers/AdInstaller.h"

#include "App/DataAccess/AdConfigurationProvider.h"
#include "App/Services/Ads/IronSourceStrategy.h"
#include "Domain/UseCases/Ads/InitAdServiceUseCase.h"
#include "Domain/UseCases/Ads/ShowRewardedAdUseCase.h"
#include "InterfacesAdapters/Ads/AdService.h"
#include "InterfacesAdapters/Ads/SaveMeController.h"
#include "InterfacesAdapters/Ads/SaveMePresenter.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

void AdInstaller::InstallBindings(platform::di::Container& c,
                                  App::Services::Ads::AdConfigurationObject& configuration) {
    c.BindInstance(configuration);
    c.Bind<InterfacesAdapters::Ads::IAdStrategy>().To<App::Services::Ads::IronSourceStrategy>();
    c.Bind<Domain::UseCases::Ads::IAdService>().To<InterfacesAdapters::Ads::AdService>();
    c.Bind<Domain::DataAccess::IAdConfigurationDataAccess>().To<App::DataAccess::AdConfigurationProvider>();
    c.BindSelf<Domain::UseCases::Ads::InitAdServiceUseCase>();

    // The save-me window and the rewarded advertisements it and the level ask for.
    namespace ads = Domain::UseCases::Ads;
    namespace window = Domain::Services::WindowService;
    c.BindSelf<InterfacesAdapters::Ads::SaveMeViewModel>();
    // The presenter is listed among its own contracts, next to the three view interfaces, and the
    // whole binding carries the SaveMeAd id.
    c.Bind<InterfacesAdapters::Ads::SaveMePresenter, window::IHideView, window::IShowView, ads::IShowAdView>()
        .WithId(Shared::InjectionReferences::SaveMeAd)
        .To<InterfacesAdapters::Ads::SaveMePresenter>();
    // One use case stands behind three narrow interfaces as well as its own type. If it gains
    // another interface, add that to this list too.
    c.BindSelf<ads::ShowRewardedAdUseCase, ads::IShowRewardedAd, ads::IShowSaveMe, ads::IShowAmmoAd>();
    c.BindSelf<InterfacesAdapters::Ads::SaveMeController>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

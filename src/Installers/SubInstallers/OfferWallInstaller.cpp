/*
 * Binds the offerwall in layers: the configuration and its provider, the strategy, the service
 * that the use cases see, and the use case that initialises it.
 */
#include "Installers/SubInstallers/OfferWallInstaller.h"

#include "App/DataAccess/OfferWallConfigurationProvider.h"
#include "App/Services/Offerwalls/NoOfferWallsStrategy.h"
#include "Domain/UseCases/OfferWalls/InitOfferWallServiceUseCase.h"
#include "InterfacesAdapters/OfferWalls/OfferWallService.h"

namespace Corvel::Root::Installers::SubInstallers {

void OfferWallInstaller::InstallBindings(
    platform::di::Container& c, App::Services::Offerwalls::OfferwallConfigurationObject& configuration) {
    c.BindInstance(configuration);
    // With the empty strategy bound, the service, provider and start step can still be resolved as
    // usual, so their users need no special case for a game without an offerwall.
    c.Bind<InterfacesAdapters::OfferWalls::IOfferWallStrategy>()
        .To<App::Services::Offerwalls::NoOfferWallsStrategy>();
    c.Bind<Domain::UseCases::OfferWalls::IOfferWallService>()
        .To<InterfacesAdapters::OfferWalls::OfferWallService>();
    c.Bind<Domain::DataAccess::IOfferWallConfigurationDataAccess>()
        .To<App::DataAccess::OfferWallConfigurationProvider>();
    c.BindSelf<Domain::UseCases::OfferWalls::InitOfferWallServiceUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

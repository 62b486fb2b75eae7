/*
 * Binds power-ups for two lifetimes. InstallBindings sets up the app-wide library, repository, use
 * case and advertisement window, while InstallLevelBindings adds a ticker to a level's container.
 * The app-wide part has to be in place for a level that uses the power-up use case.
 */
#include "Installers/SubInstallers/PowerUpInstaller.h"

#include "App/DataAccess/PowerUpsRepository.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/UseCases/PowerUp/PowerUpUseCase.h"
#include "Domain/UseCases/PowerUp/PowerUpsLevelTicker.h"
#include "InterfacesAdapters/PowerUp/PowerUpAdController.h"
#include "InterfacesAdapters/PowerUp/PowerUpAdPresenter.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Domain::Services::PreLoader::IPreLoaderService;
using Refs = Shared::InjectionReferences;
namespace powerup = Domain::UseCases::PowerUp;

void PowerUpInstaller::InstallBindings(platform::di::Container& c,
                                       App::Services::PowerUps::PowerUpsLibrary& powerUpsLibrary) {
    c.BindInstance(powerUpsLibrary);
    c.Bind<Domain::DataAccess::IPowerUpDataAccess, IPreLoaderService>()
        .WithId(Refs::PowerUp)
        .To<App::DataAccess::PowerUpsRepository>();
    // One class answers for activation, for the power-up itself and for the system as a whole, so
    // state kept in it is common to all three views.
    c.BindSelf<powerup::PowerUpUseCase, powerup::IActivatePowerUp, powerup::IPowerUp,
               powerup::IPowerUpSystem>();

    // The power-up offer a pickup opens when its power-up is paid for with an advertisement.
    namespace offer = InterfacesAdapters::PowerUp;
    namespace window = Domain::Services::WindowService;
    c.BindSelf<offer::PowerUpAdViewModel>();
    // IPowerUpAd is bound together with the window interfaces, so the offer and its window are the
    // same presenter, found under PowerUpAd.
    c.Bind<offer::PowerUpAdPresenter, window::IShowView, window::IHideView, powerup::IPowerUpAd>()
        .WithId(Refs::PowerUpAd)
        .To<offer::PowerUpAdPresenter>();
    c.BindSelf<offer::PowerUpAdController>();
}

void PowerUpInstaller::InstallLevelBindings(platform::di::Container& c) {
    // The ticker belongs in the level's container, not the app-wide one, because its work ends
    // with the scene.
    c.BindSelf<powerup::PowerUpsLevelTicker>().AsCached();
}

}  // namespace Corvel::Root::Installers::SubInstallers

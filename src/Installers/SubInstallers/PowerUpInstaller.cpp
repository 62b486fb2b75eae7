#include "Installers/SubInstallers/PowerUpInstaller.h"

#include "App/DataAccess/PowerUpsRepository.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/UseCases/PowerUp/PowerUpUseCase.h"
#include "Domain/UseCases/PowerUp/PowerUpsLevelTicker.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Domain::Services::PreLoader::IPreLoaderService;
using Refs = Shared::InjectionReferences;
namespace powerup = Domain::UseCases::PowerUp;

void PowerUpInstaller::InstallBindings(platform::di::Container& c, App::Services::PowerUps::PowerUpsLibrary& powerUpsLibrary) {
    c.BindInstance(powerUpsLibrary);
    c.Bind<Domain::DataAccess::IPowerUpDataAccess, IPreLoaderService>()
        .WithId(Refs::PowerUp)
        .To<App::DataAccess::PowerUpsRepository>();
    c.BindSelf<powerup::PowerUpUseCase, powerup::IActivatePowerUp, powerup::IPowerUp, powerup::IPowerUpSystem>();
}

void PowerUpInstaller::InstallLevelBindings(platform::di::Container& c) {
    c.BindSelf<powerup::PowerUpsLevelTicker>().AsCached();
}

}  // namespace Corvel::Root::Installers::SubInstallers

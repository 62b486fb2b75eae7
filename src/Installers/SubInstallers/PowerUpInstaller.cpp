#include "Installers/SubInstallers/PowerUpInstaller.h"

#include "App/DataAccess/PowerUpsRepository.h"
#include "Shared/InjectionReferences.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"

namespace Corvel::Root::Installers::SubInstallers {

using Domain::Services::PreLoader::IPreLoaderService;
using Refs = Shared::InjectionReferences;

void PowerUpInstaller::InstallBindings(platform::di::Container& c, App::Services::PowerUps::PowerUpsLibrary& powerUpsLibrary) {
    c.BindInstance(powerUpsLibrary);
    c.Bind<Domain::DataAccess::IPowerUpDataAccess, IPreLoaderService>()
        .WithId(Refs::PowerUp)
        .To<App::DataAccess::PowerUpsRepository>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

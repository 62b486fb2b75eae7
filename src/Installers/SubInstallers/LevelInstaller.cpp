/*
 * Puts the caller's level catalogue into the container and binds the repository that serves level
 * data.
 */
#include "Installers/SubInstallers/LevelInstaller.h"

#include "App/DataAccess/LevelRepository.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Domain::Services::PreLoader::IPreLoaderService;
using Refs = Shared::InjectionReferences;

void LevelInstaller::InstallBindings(platform::di::Container& c, LevelSelectorScriptable& levelSelector) {
    c.BindInstance(levelSelector);
    // Both interfaces share one binding and one id, so the level data and its preload step are
    // each requested with LevelDataService.
    c.Bind<IPreLoaderService, Domain::DataAccess::ILevelDataAccess>()
        .WithId(Refs::LevelDataService)
        .To<App::DataAccess::LevelRepository>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

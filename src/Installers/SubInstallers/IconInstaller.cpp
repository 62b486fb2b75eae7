/*
 * Puts the caller's icon library into the container and binds the repository for icons under the
 * Icon id.
 */
#include "Installers/SubInstallers/IconInstaller.h"

#include "App/DataAccess/IconRepository.h"
#include "Shared/InjectionReferences.h"
#include "SystemUtilities/InjectionHelper.h"

namespace Corvel::Root::Installers::SubInstallers {

using Refs = Shared::InjectionReferences;

void IconInstaller::InstallBindings(platform::di::Container& c,
                                    App::Services::Icon::IconLibrary& iconLibrary) {
    c.BindInstance(iconLibrary);
    // The id applies to the interfaces bound by the helper, so users of the repository must ask
    // with Refs::Icon.
    SystemUtilities::InjectionHelper::BindInterfaces<App::DataAccess::IconRepository>(c)
        .WithId(Refs::Icon)
        .To<App::DataAccess::IconRepository>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

#pragma once

// The offerwall: the configuration, the bound strategy (the one that shows nothing), the service,
// the configuration provider and the start step. Needs the debug service (services sub-installer).

#include "App/Services/Offerwalls/OfferwallConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct OfferWallInstaller {
    OfferWallInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::Offerwalls::OfferwallConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

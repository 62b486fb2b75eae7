#pragma once

// Advertisements: the configuration, the bound strategy on the ad-mediation SDK, the service, the
// configuration provider and the start step. (The save-me window and the rewarded use case join
// with their own classes.)

#include "App/Services/Ads/AdConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct AdInstaller {
    AdInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::Ads::AdConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

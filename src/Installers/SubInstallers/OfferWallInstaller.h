#pragma once

// The offerwall: the configuration and its provider. (The strategy, the service and its start step
// join with their own classes.)

#include "App/Services/Offerwalls/OfferwallConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct OfferWallInstaller {
    OfferWallInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, App::Services::Offerwalls::OfferwallConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

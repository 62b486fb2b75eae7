#pragma once

// Purchases: the configuration, the bound strategy, the service, the configuration provider and
// the start-up's step. (The store window and the weapon promotion join with their own classes.)

#include "App/Services/IAP/IAPConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct IAPInstaller {
    IAPInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::IAP::IAPConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

#pragma once

// Analytics: the configuration, the bound strategy on the analytics SDK, the service, the
// configuration provider and the start step.

#include "App/Services/Analytic/AnalyticConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct AnalyticInstaller {
    AnalyticInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::Analytic::AnalyticConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

#pragma once

// The splash screen and its timed hide.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct SplashInstaller {
    SplashInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

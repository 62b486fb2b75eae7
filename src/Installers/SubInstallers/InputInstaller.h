#pragma once

// The touch input service, ticked every frame.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct InputInstaller {
    InputInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

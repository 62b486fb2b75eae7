#pragma once

// The connection check and the no-internet window.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct InternetInstaller {
    InternetInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

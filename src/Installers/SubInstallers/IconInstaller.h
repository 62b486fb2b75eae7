#pragma once

// The icon library and the icon repository under Icon (also a preload).

#include "App/Services/Icon/IconLibrary.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct IconInstaller {
    IconInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, App::Services::Icon::IconLibrary& iconLibrary);
};

}  // namespace Corvel::Root::Installers::SubInstallers

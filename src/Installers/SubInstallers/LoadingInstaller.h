#pragma once

// Scene changes and both loading screens. Sets the engine's background loading to low first.

#include "platform/di/Container.h"
#include "platform/engine/Application.h"

namespace Corvel::Root::Installers::SubInstallers {

struct LoadingInstaller {
    LoadingInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, platform::engine::Application& application);
};

}  // namespace Corvel::Root::Installers::SubInstallers

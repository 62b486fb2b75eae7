#pragma once

// The level catalogue and the level repository under LevelDataService (also a preload).

#include "App/Services/Levels/LevelSelectorScriptable.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct LevelInstaller {
    LevelInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, LevelSelectorScriptable& levelSelector);
};

}  // namespace Corvel::Root::Installers::SubInstallers

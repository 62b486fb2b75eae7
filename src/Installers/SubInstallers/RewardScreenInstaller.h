#pragma once

// The reward screen of a level scene (each level scene's installer calls it): its view model, the
// presenter (also under RewardScreen 31 for the data access), the controller, the data access and
// the use case the level's manager calls, each made once with the scene and ended with it.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct RewardScreenInstaller {
    RewardScreenInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

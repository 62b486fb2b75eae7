#pragma once

// Power-ups. InstallBindings (app-wide): the power-up library, its repository under PowerUp (also a
// preload) and the power-up use case under its own type and its three interfaces. (The power-up
// advertisement window joins with its own classes.) InstallLevelBindings (each level scene's
// installer calls it): the ticker that runs the power-up clocks on the scene's late update and ends
// every power-up with the scene.

#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct PowerUpInstaller {
    PowerUpInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::PowerUps::PowerUpsLibrary& powerUpsLibrary);
    static void InstallLevelBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

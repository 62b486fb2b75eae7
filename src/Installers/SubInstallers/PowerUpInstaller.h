#pragma once

// The power-up library and its repository under PowerUp (also a preload). (The power-up use case
// and the power-up advertisement window join with their own classes.)

#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct PowerUpInstaller {
    PowerUpInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, App::Services::PowerUps::PowerUpsLibrary& powerUpsLibrary);
};

}  // namespace Corvel::Root::Installers::SubInstallers

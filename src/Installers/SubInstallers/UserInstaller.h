#pragma once

// The player: the two logins, the local, title and per-player data with their gateways and
// repositories, the catalogue, inventory, weapons and currencies, the reward service and the user
// set-up.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct UserInstaller {
    UserInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

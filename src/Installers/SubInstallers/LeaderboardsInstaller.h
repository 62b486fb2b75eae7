#pragma once

// Leaderboards (app-wide, each one instance made at start-up): the configuration asset, the
// game-services strategy, the service, the configuration provider and the start step that hands
// the configuration over.

#include "App/Services/Leaderboards/LeaderboardsConfigurationObject.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct LeaderboardsInstaller {
    LeaderboardsInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::Leaderboards::LeaderboardsConfigurationObject& configuration);
};

}  // namespace Corvel::Root::Installers::SubInstallers

#pragma once

// Progression, app-wide: the daily-mission and achievement progress services over the per-player
// progress repositories (bound by the user installer, so this runs after it).
// InstallDailyReward: the daily login reward's view model, presenter and controller, one each for
// the whole run; it needs the notification service bound first.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct ProgressionInstaller {
    ProgressionInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
    static void InstallDailyReward(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

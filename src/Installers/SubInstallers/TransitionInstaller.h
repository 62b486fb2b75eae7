#pragma once

// The two window transitions, under FadeIn and FadeOut.

#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct TransitionInstaller {
    TransitionInstaller() = delete;
    static void InstallBindings(platform::di::Container& c);
};

}  // namespace Corvel::Root::Installers::SubInstallers

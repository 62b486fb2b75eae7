#pragma once

// What Domain asks of the platform, over the world's parts: the loop's time scale, frame rate,
// frame time and unhandled-error sink (one LoopHost over the world's loop), the cursor, the scenes'
// names and the engine log's warnings (one WorldHost), and the web requests over the bound web
// client. App-wide; the scene containers find them in their parent.

#include "platform/di/Container.h"

namespace platform::engine {
class World;
}

namespace Corvel::Root::Installers::SubInstallers {

struct HostInstaller {
    HostInstaller() = delete;
    static void InstallBindings(platform::di::Container& c, platform::engine::World& world);
};

}  // namespace Corvel::Root::Installers::SubInstallers

/*
 * Binds what the game asks of the platform. InstallBindings makes the LoopHost itself, over the
 * world's loop, and leaves WorldHost and WebClientRequests for the container to build.
 */
#include "Installers/SubInstallers/HostInstaller.h"

#include <memory>

#include "App/Services/Host/LoopHost.h"
#include "App/Services/Host/WebClientRequests.h"
#include "App/Services/Host/WorldHost.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/engine/World.h"

namespace Corvel::Root::Installers::SubInstallers {

namespace host = App::Services::Host;

void HostInstaller::InstallBindings(platform::di::Container& c, platform::engine::World& world) {
    // LoopHost takes world.Loop() in its constructor, so it is built here and handed over as a
    // finished object.
    SystemUtilities::InjectionHelper::BindInterfaces<host::LoopHost>(c).FromInstance(
        std::make_shared<host::LoopHost>(world.Loop()));
    SystemUtilities::InjectionHelper::BindInterfaces<host::WorldHost>(c).To<host::WorldHost>();
    c.Bind<Domain::Services::Host::IWebRequests>().To<host::WebClientRequests>();
}

}  // namespace Corvel::Root::Installers::SubInstallers

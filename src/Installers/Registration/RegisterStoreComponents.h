#pragma once

// Registers the scene components of the weapon store's screens, views and boxes.

namespace platform::engine {
class ComponentRegistry;
}

namespace Corvel::Root::Installers {

void RegisterStoreComponents(platform::engine::ComponentRegistry& registry);

}  // namespace Corvel::Root::Installers

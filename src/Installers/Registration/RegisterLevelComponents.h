#pragma once

// Registers the scene components of the level hub, missions, HUD, spawns, props, weather and dialogue.

namespace platform::engine {
class ComponentRegistry;
}

namespace Corvel::Root::Installers {

void RegisterLevelComponents(platform::engine::ComponentRegistry& registry);

}  // namespace Corvel::Root::Installers

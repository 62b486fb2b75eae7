#pragma once

// Registers the scene components of power-ups, the reward screen, the level selector, daily rewards, missions
// and achievements.

namespace platform::engine {
class ComponentRegistry;
}

namespace Corvel::Root::Installers {

void RegisterProgressionComponents(platform::engine::ComponentRegistry& registry);

}  // namespace Corvel::Root::Installers

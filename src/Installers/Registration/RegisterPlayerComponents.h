#pragma once

// Registers the scene components of the player, its weapons, projectiles, effects and pickups.

namespace platform::engine {
class ComponentRegistry;
}

namespace Corvel::Root::Installers {

void RegisterPlayerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace Corvel::Root::Installers

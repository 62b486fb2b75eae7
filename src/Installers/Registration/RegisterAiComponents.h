#pragma once

// Registers the scene components of the enemies, bosses, behaviour trees and dungeon.

namespace platform::engine {
class ComponentRegistry;
}

namespace Corvel::Root::Installers {

void RegisterAiComponents(platform::engine::ComponentRegistry& registry);

}  // namespace Corvel::Root::Installers

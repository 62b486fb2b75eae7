#pragma once

// Registers the scene components of the enemies driven by the NPC package (their glue and
// weapons), the training dummy, and the dungeon's boss and props; and the dungeon boss's animator
// state behaviour.

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::animation {
class StateMachineBehaviourRegistry;
}

namespace Corvel::Root::Installers {

void RegisterDungeonComponents(platform::engine::ComponentRegistry& registry);
void RegisterDungeonStateBehaviours(platform::animation::StateMachineBehaviourRegistry& registry);

}  // namespace Corvel::Root::Installers

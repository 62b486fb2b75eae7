#pragma once

// Registers the scene components of the player, its weapons, projectiles, effects and pickups, and
// the state behaviours that the player's animator controllers name.

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::animation {
class StateMachineBehaviourRegistry;
}

namespace Corvel::Root::Installers {

void RegisterPlayerComponents(platform::engine::ComponentRegistry& registry);
void RegisterPlayerStateBehaviours(platform::animation::StateMachineBehaviourRegistry& registry);

}  // namespace Corvel::Root::Installers

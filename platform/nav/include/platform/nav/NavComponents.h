#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::nav {

// Registers every scene component type of the module ("NavMeshSurface", "NavMeshAgent") with
// their authored fields. Call once per registry, before scenes that use them load.
void RegisterNavComponents(engine::ComponentRegistry& registry);

}  // namespace platform::nav

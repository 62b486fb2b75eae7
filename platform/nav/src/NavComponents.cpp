/*
 * Hands the registry to both navigation components, the surface and the agent, so each registers
 * its own fields.
 */
#include "platform/nav/NavComponents.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace platform::nav {

void RegisterNavComponents(engine::ComponentRegistry& registry) {
    NavMeshSurface::RegisterComponent(registry);
    NavMeshAgent::RegisterComponent(registry);
}

}  // namespace platform::nav

/*
 * Exposes the decoration list to the scene registry under the names scene data uses for it.
 */
#include "Root/DecorationHelper.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::Shared {

void DecorationHelper::RegisterComponent(platform::engine::ComponentRegistry& registry) {
    registry.Register<DecorationHelper>("DecorationHelper")
        .Field("decorations", &DecorationHelper::decorations);
}

}  // namespace Corvel::Shared

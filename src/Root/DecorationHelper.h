#pragma once

// A scene component that only holds decoration templates for the scene's authoring; it has no
// behaviour. The list starts with one empty entry and is filled in the scene.
//
// Scene field: "decorations" (a list of templates). Registered with RegisterComponent.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectTemplate.h"

namespace Corvel::Shared {

class DecorationHelper final : public platform::engine::Behaviour {
public:
    std::vector<platform::engine::ObjectTemplate> decorations{platform::engine::ObjectTemplate()};

    // Registers the component type "DecorationHelper" and its field with the scene registry.
    static void RegisterComponent(platform::engine::ComponentRegistry& registry);
};

}  // namespace Corvel::Shared

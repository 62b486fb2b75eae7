#pragma once

// Registers the input module's scene components (OnScreenButton, OnScreenStick) and their
// authored fields: controlPath; movementRange, behaviour (its number), origin ([x, y]).

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::input {

void RegisterInputComponents(engine::ComponentRegistry& registry);

}  // namespace platform::input

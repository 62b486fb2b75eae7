#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

// One timed text of ShowTextAction.
struct TextConfig {
    platform::engine::ObjectRef<platform::ui::Text> text;
    std::string message;
    float initialDelay = 0.0f;  // seconds of game time, counted from the previous group's display
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions

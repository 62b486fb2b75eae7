#pragma once

#include <string>

#include "platform/engine/FieldsForward.h"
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

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<SolvaneAI::Runtime::Components::WakeUpActions::TextConfig> {
    static void Describe(RecordFields<SolvaneAI::Runtime::Components::WakeUpActions::TextConfig>& f);
};

}  // namespace platform::engine

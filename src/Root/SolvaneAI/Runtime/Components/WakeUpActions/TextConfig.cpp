/*
 * Lists the members of a timed text for the engine's field system, so that the _textConfigs list
 * of ShowTextAction can be read and written entry by entry.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/TextConfig.h"

#include "platform/engine/ComponentFields.h"

namespace platform::engine {

void FieldCodec<SolvaneAI::Runtime::Components::WakeUpActions::TextConfig>::Describe(
    RecordFields<SolvaneAI::Runtime::Components::WakeUpActions::TextConfig>& f) {
    using R = SolvaneAI::Runtime::Components::WakeUpActions::TextConfig;
    f.Field("text", &R::text).Field("message", &R::message).Field("initialDelay", &R::initialDelay);
}

}  // namespace platform::engine

#pragma once

// Raises _changeEnviromentEvent 0.1 s (game time) after Execute.

#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

class ChangeEnviromentAction final : public WakeUpAction {
public:
    void Execute() override;

    platform::engine::Event<> _changeEnviromentEvent;  // authored connections

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ChangeEnviromentAction>& f);
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions

#pragma once

// Shows timed texts. The entries are sorted by delay (stable); the routine waits the first
// entry's delay, shows every entry within 0.01 s of it, waits a frame and starts again with what
// is left, so each group's delay counts from the previous group's display. The list is consumed.
// An Execute with no entries left shows nothing.

#include <vector>

#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/TextConfig.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldsForward.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

class ShowTextAction final : public WakeUpAction {
public:
    void Execute() override;

    std::vector<TextConfig> _textConfigs;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ShowTextAction>& f);

private:
    platform::async::Task<> ShowText();
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions

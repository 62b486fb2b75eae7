#pragma once

// A stage fired by the player's approach: Execute activates its object and arms it; the player's
// first entry into its trigger volume afterwards runs its actions in order, disarms it and
// deactivates its object. Entries before it is armed, or after it fired, do nothing.

#include <vector>

#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

class AllowDetectionTrigger final : public WakeUpAction, public platform::physics::ITriggerReceiver {
public:
    void Execute() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    bool IsArmed() const { return _allowDetection; }

    std::vector<platform::engine::ObjectRef<WakeUpAction>> _wakeUpActions;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AllowDetectionTrigger>& f);

private:
    bool _allowDetection = false;  // run time
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions

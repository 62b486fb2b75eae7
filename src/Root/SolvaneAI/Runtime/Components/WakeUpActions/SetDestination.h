#pragma once

// After _waitTime seconds (game time) sends the agent to _destination's position.

#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

class SetDestination final : public WakeUpAction {
public:
    void Execute() override;

    platform::engine::ObjectRef<platform::nav::NavMeshAgent> _navMeshAgent;  // authored
    platform::engine::ObjectRef<platform::engine::Transform> _destination;   // authored
    float _waitTime = 0.0f;                                                  // authored: seconds

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SetDestination>& f);
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions

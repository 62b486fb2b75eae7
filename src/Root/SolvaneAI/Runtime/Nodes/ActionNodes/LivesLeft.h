#pragma once

// LivesLeft: compares the owner's remaining lives (AIHealth.Lives) with _healthValue: EqualTo,
// GreaterThanOrEqual, LessThanOrEqual. Any other condition, or an owner without AIHealth: Failure.

#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/IsMyHealth.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class LivesLeft final : public NodeKind<LivesLeft, System::ActionNode> {
public:
    static constexpr const char* Kind = "LivesLeft";

    static void DescribeFields(NodeFields<LivesLeft>& f) {
        f.Field("_healthValue", &LivesLeft::_healthValue)
            .Field("_healthCondition", &LivesLeft::_healthCondition);
    }

    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "using the AIHEALTH component checks the current health"; }

    int _healthValue = 0;  // stored, authored in 0 to 5
    IsMyHealth::HealthCondition _healthCondition = IsMyHealth::HealthCondition::LessThanOrEqual;  // stored

private:
    platform::engine::ObjectRef<Components::AIHealth> _aiHealth;  // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

#pragma once

// IsMyHealth: compares the owner's health ratio (AIHealth.CurrentHealth) with _healthValue:
// EqualTo within 0.01, GreaterThanOrEqual, LessThanOrEqual. Any other condition, or an owner
// without AIHealth: Failure.

#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class IsMyHealth final : public NodeKind<IsMyHealth, System::ActionNode> {
public:
    static constexpr const char* Kind = "IsMyHealth";

    static void DescribeFields(NodeFields<IsMyHealth>& f) {
        f.Field("_healthCondition", &IsMyHealth::_healthCondition)
            .Field("_healthValue", &IsMyHealth::_healthValue);
    }

    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "using the AIHEALTH component checks the current health"; }

    enum class HealthCondition { LessThanOrEqual = 0, GreaterThanOrEqual = 1, EqualTo = 2 };

    HealthCondition _healthCondition = HealthCondition::LessThanOrEqual;  // stored
    float _healthValue = 0.0f;                                            // stored, authored in 0 to 1

private:
    platform::engine::ObjectRef<Components::AIHealth> _aiHealth;  // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

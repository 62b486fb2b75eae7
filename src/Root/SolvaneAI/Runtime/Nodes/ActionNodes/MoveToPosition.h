#pragma once

// MoveToPosition: walks the owner's navigation agent to _desiredPosition while _positionSelected is
// up: within 3 of it the animation int "State" goes to 0 and the node succeeds; farther, "State" 1,
// the destination is set and the node runs. Flag down, or no agent: Failure. It never lowers the flag.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/nav/NavMeshAgent.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class MoveToPosition final : public NodeKind<MoveToPosition, System::ActionNode> {
public:
    static constexpr const char* Kind = "MoveToPosition";

    static void DescribeFields(NodeFields<MoveToPosition>& f) {
        f.Field("_desiredPosition", &MoveToPosition::_desiredPosition)
            .Field("_positionSelected", &MoveToPosition::_positionSelected);
    }

    void SetBlackboardVariables() override {
        _desiredPosition.SetBlackboard(_blackboard);
        _positionSelected.SetBlackboard(_blackboard);
    }
    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Move to a position using NavMesh"; }

    Variables::Vector3Reference _desiredPosition{Variables::VarRefMode::DisableConstant};  // stored
    Variables::BoolReference _positionSelected{Variables::VarRefMode::DisableConstant};    // stored

private:
    platform::engine::ObjectRef<platform::nav::NavMeshAgent> _navMeshAgent;  // run time, found at start
    platform::engine::ObjectRef<platform::animation::Animator> _animator;    // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes

#pragma once

// NavMeshMoveToTarget: sends the owner's navigation agent to the mesh point nearest the target
// (within 100, any area); within 3 of that point the animation int "State" goes to 0 and the node
// succeeds, else it runs with "State" 1. No mesh point near the target: Running. No agent or no
// target: Failure.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/nav/NavMeshAgent.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class NavMeshMoveToTarget final : public NodeKind<NavMeshMoveToTarget, System::ActionNode> {
public:
    static constexpr const char* Kind = "NavMeshMoveToTarget";

    static void DescribeFields(NodeFields<NavMeshMoveToTarget>& f) {
        f.Field("_target", &NavMeshMoveToTarget::_target);
    }

    void SetBlackboardVariables() override { _target.SetBlackboard(_blackboard); }
    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Move to a position"; }

    Variables::ObjectReference _target{Variables::VarRefMode::DisableConstant};  // stored

private:
    platform::engine::ObjectRef<platform::nav::NavMeshAgent> _navMeshAgent;  // run time, found at start
    platform::engine::ObjectRef<platform::animation::Animator> _animator;    // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
